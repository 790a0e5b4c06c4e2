#include "model/Blanking.h"

#include "model/DataSet.h"
#include "model/Elements.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ZoneValues.h"
#include "style/StyleSchema.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace vx {

VexEntIndex_t axisVariable(const Frame &frame, char axis)
{
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(axis)));
    if (a != 'X' && a != 'Y' && a != 'Z')
        return 0;
    const bool twoD = framePlotType(frame) == PlotType_Cartesian2D && a != 'Z';
    const std::string path = std::string(twoD ? "TwoDAxis/" : "ThreeDAxis/") + a + "Detail/VarNum";
    const double fallback = a == 'X' ? 1 : a == 'Y' ? 2 : 3;
    const auto var = static_cast<VexEntIndex_t>(frameNumber(frame, path, -1, fallback));
    const DataSet *ds = frameDataSet(&frame);
    return ds && var >= 1 && var <= ds->varCount() ? var : 0;
}

struct BlankingTest::Impl {
    struct Constraint {
        VexEntIndex_t varA = 0;
        VexEntIndex_t varB = 0;
        int relOp = 0;
        bool useCutoff = true;
        double cutoff = 0.0;
    };
    std::vector<Constraint> constraints;
    int cellMode = 2;

    // The shown elements of the zones tested so far, with what they were
    // worked out from.
    struct Mask {
        uint64_t key = 0;
        std::vector<uint8_t> shown;
    };
    std::unordered_map<VexUniqueID_t, Mask> masks;

    static bool holds(int op, double a, double b)
    {
        switch (op) {
        case 0:
            return a <= b;
        case 1:
            return a >= b;
        case 2:
            return a < b;
        case 3:
            return a > b;
        case 4:
            return a == b;
        case 5:
            return a != b;
        default:
            return false;
        }
    }

    uint64_t maskKey(const Zone &zone) const
    {
        uint64_t key = 0x9E3779B97F4A7C15ull;
        auto mix = [&key](uint64_t v) { key ^= v + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2); };
        mix(zone.version);
        mix(zone.nodeMap ? zone.nodeMap->version : 0);
        for (const Constraint &k : constraints) {
            mix(valuesVersion(zone, k.varA));
            if (!k.useCutoff)
                mix(valuesVersion(zone, k.varB));
        }
        return key;
    }

    void makeMask(Zone &zone, std::vector<uint8_t> &shown) const;
};

BlankingTest::BlankingTest(const Frame &frame) : impl_(std::make_unique<Impl>())
{
    if (frameNumber(frame, "Blanking/Value/Include", -1, 0) == 0)
        return;
    impl_->cellMode = static_cast<int>(frameNumber(frame, "Blanking/Value/ValueBlankCellMode", -1, 2));
    for (int c = 1; c <= 8; ++c) {
        if (frameNumber(frame, "Blanking/Value/Constraint/Include", c, 0) == 0)
            continue;
        Impl::Constraint k;
        k.varA = static_cast<VexEntIndex_t>(frameNumber(frame, "Blanking/Value/Constraint/VarA", c, 1));
        k.varB = static_cast<VexEntIndex_t>(frameNumber(frame, "Blanking/Value/Constraint/VarB", c, 2));
        k.relOp = static_cast<int>(frameNumber(frame, "Blanking/Value/Constraint/RelOp", c, 0));
        k.useCutoff = frameNumber(frame, "Blanking/Value/Constraint/ConstraintOp2Mode", c, 1) != 0;
        k.cutoff = frameNumber(frame, "Blanking/Value/Constraint/ValueCutoff", c, 0.0);
        impl_->constraints.push_back(k);
    }
}

BlankingTest::~BlankingTest() = default;

bool BlankingTest::active() const
{
    return !impl_->constraints.empty();
}

std::vector<VexEntIndex_t> BlankingTest::variables() const
{
    std::vector<VexEntIndex_t> vars;
    for (const auto &k : impl_->constraints) {
        vars.push_back(k.varA);
        if (!k.useCutoff)
            vars.push_back(k.varB);
    }
    return vars;
}

std::string BlankingTest::signature() const
{
    std::string s = std::to_string(impl_->cellMode);
    char buffer[96];
    for (const auto &k : impl_->constraints) {
        std::snprintf(buffer, sizeof buffer, ";%lld,%lld,%d,%d,%.17g", static_cast<long long>(k.varA),
                      static_cast<long long>(k.varB), k.relOp, k.useCutoff ? 1 : 0, k.cutoff);
        s += buffer;
    }
    return s;
}

bool elementNodes(const Zone &zone, LgIndex_t element, std::vector<LgIndex_t> &nodes, LgIndex_t &cellIndex)
{
    LgIndex_t corners[8];
    const int n = elementCorners(zone, element, corners, cellIndex);
    if (element < 1 || element > zone.elementCount())
        return false;
    nodes.assign(corners, corners + n);
    return true;
}

void BlankingTest::Impl::makeMask(Zone &zone, std::vector<uint8_t> &shown) const
{
    const LgIndex_t elements = zone.elementCount();
    shown.assign(static_cast<size_t>(std::max<LgIndex_t>(elements, 0)), 1);
    for (const Constraint &k : constraints) {
        ZoneValues a, b;
        if (!a.open(zone, k.varA) || (!k.useCutoff && !b.open(zone, k.varB)))
            continue; // a constraint on values the zone lacks blanks nothing
        const bool nodal = a.nodal();
        const bool all = nodal && cellMode == 0;
        LgIndex_t corners[8], cell = 0;
        for (LgIndex_t e = 1; e <= elements; ++e) {
            uint8_t &flag = shown[static_cast<size_t>(e - 1)];
            if (!flag)
                continue;
            const int n = elementCorners(zone, e, corners, cell);
            // The positions compared: the cell, or its corners.
            const LgIndex_t *positions = &cell;
            int count = 1;
            if (nodal) {
                if (n == 0)
                    continue;
                positions = corners;
                count = cellMode == 2 ? 1 : n;
            }
            int met = 0;
            for (int q = 0; q < count; ++q) {
                const LgIndex_t p = positions[q];
                double vb = k.cutoff;
                if (!k.useCutoff) {
                    // B at the same kind of place as A.
                    if (b.nodal() == nodal)
                        vb = b(p);
                    else if (!b.nodal())
                        vb = b(cell);
                    else if (n > 0)
                        vb = b(corners[0]);
                }
                if (holds(k.relOp, a(p), vb))
                    ++met;
            }
            if (all ? met == count : met > 0)
                flag = 0;
        }
    }
}

const std::vector<uint8_t> &BlankingTest::zoneMask(Zone &zone)
{
    static const std::vector<uint8_t> kAllShown;
    if (!active())
        return kAllShown;
    const uint64_t key = impl_->maskKey(zone);
    auto it = impl_->masks.find(zone.uid);
    if (it != impl_->masks.end() && it->second.key == key)
        return it->second.shown;
    if (impl_->masks.size() > 64) {
        // Forget the zones that are gone.
        for (auto m = impl_->masks.begin(); m != impl_->masks.end();)
            m = findZone(m->first) ? std::next(m) : impl_->masks.erase(m);
    }
    Impl::Mask &mask = impl_->masks[zone.uid];
    impl_->makeMask(zone, mask.shown);
    // Loading the values may have announced changes: key what was read.
    mask.key = impl_->maskKey(zone);
    return mask.shown;
}

bool BlankingTest::shown(Zone &zone, LgIndex_t element)
{
    if (element < 1 || element > zone.elementCount())
        return false;
    const std::vector<uint8_t> &mask = zoneMask(zone);
    return mask.empty() || mask[static_cast<size_t>(element - 1)] != 0;
}

BlankingTest &frameBlanking(const Frame &frame)
{
    struct Cached {
        VexUniqueID_t frame = 0;
        uint64_t generation = 0;
        std::unique_ptr<BlankingTest> test;
    };
    static Cached *cache = new Cached;
    if (!cache->test || cache->frame != frame.id || cache->generation != styleGeneration()) {
        cache->test = std::make_unique<BlankingTest>(frame);
        cache->frame = frame.id;
        cache->generation = styleGeneration();
    }
    return *cache->test;
}

} // namespace vx
