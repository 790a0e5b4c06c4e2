#pragma once
// The table of XY line styles: 100 style sets (0..99), each holding the same
// number of line definitions (one per variable entry) whose defaults depend
// on the set's number. The line definition type is made with LineDef(int
// index) and reset with resetToStyle(int index) (StyleRecords.h).

#include <algorithm>
#include <memory>
#include <vector>

namespace vantrexzq {

template <typename LineDef>
class XyLineStyle {
public:
    static constexpr int kSetCount = 100;

    XyLineStyle() = default;
    explicit XyLineStyle(int lineCount)
    {
        m_sets.resize(kSetCount);
        for (int set = 0; set < kSetCount; ++set) {
            m_sets[set].reserve(static_cast<std::size_t>(std::max(lineCount, 0)));
            for (int line = 0; line < lineCount; ++line)
                m_sets[set].push_back(std::make_unique<LineDef>(set));
        }
        m_lineCount = std::max(lineCount, 0);
    }
    virtual ~XyLineStyle() = default;
    XyLineStyle(const XyLineStyle&) = delete;
    XyLineStyle& operator=(const XyLineStyle&) = delete;

    int getLineCount() const { return m_lineCount; }
    int getSetCount() const { return static_cast<int>(m_sets.size()); }
    // Line `line` (0-based) of set `set` (0..99); null outside.
    LineDef* getLine(int set, int line) const
    {
        if (set < 0 || set >= getSetCount() || line < 0 || line >= m_lineCount)
            return nullptr;
        return m_sets[set][line].get();
    }
    const std::vector<std::unique_ptr<LineDef>>* getSet(int set) const
    {
        return set >= 0 && set < getSetCount() ? &m_sets[set] : nullptr;
    }
    // One more definition in every set; the new line count.
    int addLine()
    {
        for (int set = 0; set < getSetCount(); ++set)
            m_sets[set].push_back(std::make_unique<LineDef>(set));
        return ++m_lineCount;
    }
    void resetAll()
    {
        for (int set = 0; set < getSetCount(); ++set)
            resetSet(set);
    }
    void resetSet(int set)
    {
        if (set < 0 || set >= getSetCount())
            return;
        for (auto& line : m_sets[set])
            line->resetToStyle(set);
    }

private:
    std::vector<std::vector<std::unique_ptr<LineDef>>> m_sets;
    int m_lineCount = 0;
};

} // namespace vantrexzq
