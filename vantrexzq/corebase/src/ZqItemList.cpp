#include <zqcorebase/ZqItemList.h>

namespace vantrexzq {

template class ZqItemList<int>;
template class ZqItemList<std::string>;
template class ZqItemList<double>;
template class ZqItemList<float>;
template class ZqItemList<long long>;
template class ZqItemList<unsigned long long>;

ZqStringList::ZqStringList(int slots)
    : ZqItemList<std::string>(slots)
{
}

ZqStringList::~ZqStringList() = default;

ZqVarList::ZqVarList() = default;

ZqVarList::~ZqVarList() = default;

void ZqVarList::reset(int slots)
{
    ZqStringList::reset(slots);
    m_leadCount = 0;
}

void ZqVarList::clear()
{
    ZqStringList::clear();
    m_leadCount = 0;
}

int ZqVarList::addLeading(const std::string& name)
{
    const int position = m_leadCount++;
    insertAt(name, position);
    return size();
}

int ZqVarList::leadingCount() const
{
    return m_leadCount;
}

ZqIntList::ZqIntList()
    : ZqItemList<int>(0, 1)
{
}

ZqIntList::~ZqIntList() = default;

ZqPointerList::ZqPointerList(int slots, int autoGrow)
    : ZqItemList<long long>(slots, autoGrow)
{
}

ZqPointerList::~ZqPointerList() = default;

ZqInt64List::ZqInt64List(int slots)
    : ZqItemList<unsigned long long>(slots, 1)
{
}

ZqInt64List::~ZqInt64List() = default;

} // namespace vantrexzq
