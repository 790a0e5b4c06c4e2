#include "model/Blanking.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "style/StyleSchema.h"
#include "style/StyleStore.h"

#include <array>
#include <cctype>
#include <cstdio>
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

namespace {

// The nodes (0-based) of an element and, for cell-centred values, its index.
struct ElementPlace {
    std::vector<LgIndex_t> nodes;
    LgIndex_t cellIndex = 0;
};

bool placeOf(const Zone &zone, LgIndex_t element, ElementPlace &place)
{
    if (element < 1 || element > zone.elementCount())
        return false;
    place.nodes.clear();
    if (zone.ordered()) {
        const LgIndex_t I = zone.iMax, J = zone.jMax;
        const LgIndex_t ci = std::max<LgIndex_t>(I - 1, 1), cj = std::max<LgIndex_t>(J - 1, 1);
        const LgIndex_t e = element - 1;
        const LgIndex_t i = e % ci, j = (e / ci) % cj, k = e / (ci * cj);
        place.cellIndex = i + j * I + k * I * J;
        const int di = I > 1 ? 1 : 0, dj = J > 1 ? 1 : 0, dk = zone.kMax > 1 ? 1 : 0;
        for (int c = 0; c <= dk; ++c)
            for (int b = 0; b <= dj; ++b)
                for (int a = 0; a <= di; ++a)
                    place.nodes.push_back((i + a) + (j + b) * I + (k + c) * I * J);
        return true;
    }
    place.cellIndex = element - 1;
    if (zone.nodeMap) {
        const NodeMapStore &m = *zone.nodeMap;
        for (int32_t c = 0; c < m.nodesPerElement; ++c)
            place.nodes.push_back(m.node((element - 1) * m.nodesPerElement + c));
    }
    return true;
}

} // namespace

bool elementNodes(const Zone &zone, LgIndex_t element, std::vector<LgIndex_t> &nodes, LgIndex_t &cellIndex)
{
    ElementPlace place;
    if (!placeOf(zone, element, place))
        return false;
    nodes = std::move(place.nodes);
    cellIndex = place.cellIndex;
    return true;
}

bool BlankingTest::shown(Zone &zone, LgIndex_t element)
{
    ElementPlace place;
    if (!placeOf(zone, element, place))
        return false;
    for (const auto &k : impl_->constraints) {
        FieldSlot *a = zone.slot(k.varA);
        FieldSlot *b = k.useCutoff ? nullptr : zone.slot(k.varB);
        if (!a || (!k.useCutoff && !b))
            continue;
        std::shared_ptr<FieldStore> sa = a->store();
        std::shared_ptr<FieldStore> sb = b ? b->store() : nullptr;
        if (!ensureValues(sa) || (sb && !ensureValues(sb)))
            continue;
        const FieldData_s *ra = a->ref(FieldData_s::Kind::Readable);
        const FieldData_s *rb = b ? b->ref(FieldData_s::Kind::Readable) : nullptr;
        auto valueOf = [](FieldStore &s, const FieldData_s *r, LgIndex_t i) {
            return i >= 0 && i < s.count() ? s.value(r, i) : 0.0;
        };
        // The positions compared: the cell, or the corners of the cell.
        std::vector<LgIndex_t> positions;
        bool nodal = sa->location() == ValueLocation_Nodal;
        if (nodal)
            positions = impl_->cellMode == 2 && !place.nodes.empty() ? std::vector<LgIndex_t>{place.nodes.front()}
                                                                     : place.nodes;
        else
            positions = {place.cellIndex};
        if (positions.empty())
            continue;
        int met = 0;
        for (LgIndex_t p : positions) {
            const double va = valueOf(*sa, ra, p);
            double vb = k.cutoff;
            if (sb) {
                // B at the same kind of place as A.
                if (sb->location() == sa->location())
                    vb = valueOf(*sb, rb, p);
                else if (sb->location() == ValueLocation_CellCentered)
                    vb = valueOf(*sb, rb, place.cellIndex);
                else if (!place.nodes.empty())
                    vb = valueOf(*sb, rb, place.nodes.front());
            }
            if (Impl::holds(k.relOp, va, vb))
                ++met;
        }
        const bool blanks = !nodal || impl_->cellMode != 0 ? met > 0 : met == static_cast<int>(positions.size());
        if (blanks)
            return false;
    }
    return true;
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
