#include <zqcorebase/SliceDef.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace vantrexzq {

namespace {

std::int64_t nextSliceId()
{
    static std::atomic<std::int64_t> counter{0};
    return ++counter;
}

std::string fixed3(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

class SliceDef::Impl {
public:
    std::int64_t id = nextSliceId();
    std::string name;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool shown = false;
    bool selected = false;
    int zone = 0;
    bool startSet = false;
    bool endSet = false;
    double z1 = 0.0;
    double z2 = 0.0;
};

SliceDef::SliceDef(const std::string& name, double x1, double y1, double x2, double y2)
    : SliceDef(name, x1, y1, x2, y2, false, false)
{
}

SliceDef::SliceDef(const std::string& name, double x1, double y1, double x2, double y2, bool shown, bool selected)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->name = name;
    m_impl->x1 = x1;
    m_impl->y1 = y1;
    m_impl->x2 = x2;
    m_impl->y2 = y2;
    m_impl->shown = shown;
    m_impl->selected = selected;
}

SliceDef::~SliceDef() = default;

SliceDef& SliceDef::operator=(const SliceDef& other)
{
    assignFrom(other);
    return *this;
}

std::int64_t SliceDef::getId() const { return m_impl->id; }
std::string SliceDef::getName() const { return m_impl->name; }

void SliceDef::setName(const std::string& name)
{
    if (&name != &m_impl->name)
        m_impl->name = name;
}

void SliceDef::getEndpoints(double& x1, double& y1, double& x2, double& y2) const
{
    x1 = m_impl->x1;
    y1 = m_impl->y1;
    x2 = m_impl->x2;
    y2 = m_impl->y2;
}

void SliceDef::getStartXY(double& x, double& y) const
{
    x = m_impl->x1;
    y = m_impl->y1;
}

void SliceDef::getEndXY(double& x, double& y) const
{
    x = m_impl->x2;
    y = m_impl->y2;
}

double SliceDef::getStartZ() const { return m_impl->z1; }
double SliceDef::getEndZ() const { return m_impl->z2; }

void SliceDef::setStart(double x, double y, double z)
{
    m_impl->x1 = x;
    m_impl->y1 = y;
    m_impl->z1 = z;
    m_impl->startSet = true;
}

void SliceDef::setEnd(double x, double y, double z)
{
    m_impl->x2 = x;
    m_impl->y2 = y;
    m_impl->z2 = z;
    m_impl->startSet = false;
    m_impl->endSet = true;
}

bool SliceDef::isStartSet() const { return m_impl->startSet; }
bool SliceDef::isEndSet() const { return m_impl->endSet; }
bool SliceDef::isShown() const { return m_impl->shown; }
void SliceDef::setShown(bool shown) { m_impl->shown = shown; }
bool SliceDef::isSelected() const { return m_impl->selected; }
void SliceDef::setSelected(bool selected) { m_impl->selected = selected; }
int SliceDef::getZone() const { return m_impl->zone; }
void SliceDef::setZone(int zone) { m_impl->zone = zone; }
bool SliceDef::hasZone() const { return m_impl->zone > 0; }

std::vector<std::string> SliceDef::getRowTexts() const
{
    return {m_impl->name, fixed3(m_impl->x1), fixed3(m_impl->y1), fixed3(m_impl->x2), fixed3(m_impl->y2)};
}

void SliceDef::assignFrom(const SliceDef& other)
{
    if (&other == this)
        return;
    const Impl& o = *other.m_impl;
    m_impl->name = o.name;
    m_impl->x1 = o.x1;
    m_impl->y1 = o.y1;
    m_impl->x2 = o.x2;
    m_impl->y2 = o.y2;
    m_impl->z1 = o.z1;
    m_impl->z2 = o.z2;
    m_impl->endSet = o.endSet;
    m_impl->startSet = o.startSet;
    m_impl->shown = o.shown;
    m_impl->selected = o.selected;
}

int SliceDef::getNumber() const
{
    if (m_impl->name.empty())
        return 0;
    static const std::regex pointRun("[pP][0-9]+");
    int largest = 0;
    for (std::sregex_iterator it(m_impl->name.begin(), m_impl->name.end(), pointRun), end; it != end; ++it) {
        const std::string digits = it->str().substr(1);
        errno = 0;
        const long long number = std::strtoll(digits.c_str(), nullptr, 10);
        if (errno == ERANGE || number > INT_MAX)
            continue;
        if (number > largest)
            largest = static_cast<int>(number);
    }
    return largest;
}

int highestSlicePointNumber(const std::vector<std::shared_ptr<SliceDef>>& slices)
{
    int largest = 0;
    for (const auto& slice : slices)
        if (slice && slice->getNumber() > largest)
            largest = slice->getNumber();
    return largest;
}

} // namespace vantrexzq
