// Field data of the six types at both locations: write, read back, range,
// raw pointer, whole-array copies, the engine's getter; explicit ranges and
// writable raw pointers.
#include "DataFixtures.h"

#include <cstring>

using namespace vxtest;

namespace {

struct TypeCase {
    FieldDataType_e type;
    ValueLocation_e location;
    std::vector<double> expected; // after writing kInput
};

// Values written through VexUtilDataValueSetByRef (converted to the type).
const std::vector<double> kInput = {-1.7, 0.0, 2.5, 70000.0, 1.0};

std::vector<double> expectedFor(FieldDataType_e type)
{
    switch (type) {
    case FieldDataType_Float:
        return {static_cast<float>(-1.7), 0, 2.5, 70000, 1};
    case FieldDataType_Double:
        return {-1.7, 0, 2.5, 70000, 1};
    case FieldDataType_Int32:
        return {-1, 0, 2, 70000, 1};
    case FieldDataType_Int16:
        return {-1, 0, 2, 32767, 1};
    case FieldDataType_Byte:
        return {0, 0, 2, 255, 1};
    default:
        return {0, 0, 1, 1, 1};
    }
}

std::vector<TypeCase> allCases()
{
    std::vector<TypeCase> cases;
    for (int t = FieldDataType_Float; t <= FieldDataType_Bit; ++t)
        for (auto location : {ValueLocation_Nodal, ValueLocation_CellCentered}) {
            auto e = expectedFor(static_cast<FieldDataType_e>(t));
            // A line-segment zone of 5 nodes and 3 elements.
            if (location == ValueLocation_CellCentered)
                e.resize(3);
            cases.push_back({static_cast<FieldDataType_e>(t), location, e});
        }
    return cases;
}

double rawValue(FieldDataType_e type, const void *p, size_t i)
{
    switch (type) {
    case FieldDataType_Float:
        return static_cast<const float *>(p)[i];
    case FieldDataType_Double:
        return static_cast<const double *>(p)[i];
    case FieldDataType_Int32:
        return static_cast<const int32_t *>(p)[i];
    case FieldDataType_Int16:
        return static_cast<const int16_t *>(p)[i];
    case FieldDataType_Byte:
        return static_cast<const uint8_t *>(p)[i];
    default:
        return (static_cast<const uint8_t *>(p)[i / 8] >> (i % 8)) & 1;
    }
}

size_t bytesFor(FieldDataType_e type, size_t n)
{
    switch (type) {
    case FieldDataType_Float:
    case FieldDataType_Int32:
        return 4 * n;
    case FieldDataType_Double:
        return 8 * n;
    case FieldDataType_Int16:
        return 2 * n;
    case FieldDataType_Byte:
        return n;
    default:
        return (n + 7) / 8;
    }
}

class FieldDataTypes : public EngineTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        const TypeCase &c = GetParam();
        ASSERT_TRUE(createDataSet("Types", {"V"}));
        ASSERT_TRUE(addZoneX("Line", ZoneType_FELineSeg, 5, 3, 1, {c.type}, {c.location}));
    }
};

TEST_P(FieldDataTypes, WriteReadRangeRawPointerAndCopies)
{
    const TypeCase &c = GetParam();
    const size_t n = c.expected.size();
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 1);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(VexUtilDataValueGetRefType(ref), c.type);
    ASSERT_EQ(VexUtilDataValueGetCountByRef(ref), static_cast<LgIndex_t>(n));
    for (size_t i = 0; i < n; ++i)
        VexUtilDataValueSetByRef(ref, static_cast<LgIndex_t>(i + 1), kInput[i]);

    // Read back one by one, through the engine's getter (0-based) and the
    // readable reference.
    FieldData_s *readable = VexUtilDataValueGetReadableNativeRef(1, 1);
    VexFieldValueGetFunction_pf get = VexUtilDataValueRefGetGetFunc(readable);
    ASSERT_NE(get, nullptr);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(VexUtilDataValueGetByRef(readable, static_cast<LgIndex_t>(i + 1)), c.expected[i]) << i;
        EXPECT_EQ(get(readable, static_cast<LgIndex_t>(i)), c.expected[i]) << i;
    }

    double lo = 99, hi = -99;
    VexUtilDataValueGetMinMaxByRef(readable, &lo, &hi);
    EXPECT_EQ(lo, *std::min_element(c.expected.begin(), c.expected.end()));
    EXPECT_EQ(hi, *std::max_element(c.expected.begin(), c.expected.end()));

    FieldDataType_e rawType = FieldDataType_Invalid;
    const void *raw = VexUtilDataValueGetReadableRawPtr(readable, &rawType);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(rawType, c.type);
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(rawValue(c.type, raw, i), c.expected[i]) << i;

    // A whole variable is one copy in the native layout.
    std::vector<unsigned char> copy(bytesFor(c.type, n) + 8, 0xEE);
    VexUtilDataValueArrayGetByRef(readable, 1, static_cast<LgIndex_t>(n), copy.data());
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(rawValue(c.type, copy.data(), i), c.expected[i]) << i;
    EXPECT_EQ(copy[bytesFor(c.type, n)], 0xEE); // nothing written past the end
    if (c.type == FieldDataType_Bit) {
        EXPECT_EQ(copy[0] >> n, 0xEE >> n); // nor into the bits after the last value
    }

    // Written back reversed from a native array, from position 1.
    std::vector<unsigned char> reversed(bytesFor(c.type, n), 0);
    for (size_t i = 0; i < n; ++i) {
        const double v = c.expected[n - 1 - i];
        switch (c.type) {
        case FieldDataType_Float:
            reinterpret_cast<float *>(reversed.data())[i] = static_cast<float>(v);
            break;
        case FieldDataType_Double:
            reinterpret_cast<double *>(reversed.data())[i] = v;
            break;
        case FieldDataType_Int32:
            reinterpret_cast<int32_t *>(reversed.data())[i] = static_cast<int32_t>(v);
            break;
        case FieldDataType_Int16:
            reinterpret_cast<int16_t *>(reversed.data())[i] = static_cast<int16_t>(v);
            break;
        case FieldDataType_Byte:
            reversed[i] = static_cast<uint8_t>(v);
            break;
        default:
            if (v >= 1)
                reversed[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
            break;
        }
    }
    VexUtilDataValueArraySetByRef(ref, 1, static_cast<LgIndex_t>(n), reversed.data());
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(VexUtilDataValueGetByRef(readable, static_cast<LgIndex_t>(i + 1)), c.expected[n - 1 - i]) << i;
}

std::string caseName(const ::testing::TestParamInfo<TypeCase> &info)
{
    static const char *types[] = {"", "Float", "Double", "Int32", "Int16", "Byte", "Bit"};
    return std::string(types[info.param.type]) + (info.param.location == ValueLocation_Nodal ? "Nodal" : "Cell");
}

INSTANTIATE_TEST_SUITE_P(AllTypes, FieldDataTypes, ::testing::ValuesIn(allCases()), caseName);

class DataValues : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        makeOrderedFixture();
    }
};

TEST_F(DataValues, ArrayCopiesAreBoundedByTheVariable)
{
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 1);
    float part[3] = {7, 8, 9};
    VexUtilDataValueArraySetByRef(ref, 10, 3, part);
    EXPECT_EQ(getValues(1, 1).back(), 9.0);
    float out[4] = {-1, -1, -1, -1};
    VexUtilDataValueArrayGetByRef(ref, 11, 2, out);
    EXPECT_EQ(out[0], 8.0f);
    EXPECT_EQ(out[2], -1.0f);
    // Past the end: refused, nothing written.
    VexUtilLastErrorMessageClear();
    VexUtilDataValueArrayGetByRef(ref, 11, 3, out);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(out[2], -1.0f);
    VexUtilDataValueArraySetByRef(ref, 0, 1, part);
    VexUtilDataValueArraySetByRef(ref, 1, 1, nullptr);
    EXPECT_EQ(getValues(1, 1).front(), 0.0);
    VexUtilDataValueSetByRef(VexUtilDataValueGetReadableDerivedRef(1, 1), 1, 5.0); // derived: read only
    EXPECT_EQ(getValues(1, 1).front(), 0.0);
}

TEST_F(DataValues, ExplicitRangesStayUntilTheValuesChange)
{
    VexUtilDataValueSetMinMaxByZoneVar(1, 1, -10, 10);
    double lo = 0, hi = 0;
    VexUtilDataValueGetMinMaxByZoneVar(1, 1, &lo, &hi);
    EXPECT_EQ(lo, -10.0);
    EXPECT_EQ(hi, 10.0);
    EXPECT_EQ(VexUtilDataValueIsMinMaxValidByZoneVar(1, 1), TRUE);
    VexUtilDataValueSetByRef(VexUtilDataValueGetWritableNativeRef(1, 1), 1, 5.0);
    VexUtilDataValueGetMinMaxByZoneVar(1, 1, &lo, &hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 5.0);
}

TEST_F(DataValues, WritableRawPointerWritesAreSeen)
{
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 4);
    FieldDataType_e type = FieldDataType_Invalid;
    auto *p = static_cast<double *>(VexUtilDataValueGetWritableRawPtr(ref, &type));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(type, FieldDataType_Double);
    double lo = 0, hi = 0;
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(hi, 21.0);
    // The range follows writes through the pointer once they are announced
    // (it is kept between announcements).
    p[0] = 100.0;
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(hi, 21.0);
    VexUtilStateChanged(StateChange_VarsAltered, 0);
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(hi, 100.0);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 4, 1), 100.0);
    // The derived nodal values follow writes made through the pointer.
    FieldData_s *nodal = VexUtilDataValueGetReadableDerivedRef(1, 4);
    const double before = VexUtilDataValueGetByRef(nodal, 1);
    p[0] = 0.0;
    EXPECT_NE(VexUtilDataValueGetByRef(nodal, 1), before);
}

TEST_F(DataValues, OrderedCellValuesTakeOnePlacePerNode)
{
    ASSERT_TRUE(addZoneX("Big", ZoneType_Ordered, 10, 5, 3, {1, 1, 1, 1}, {1, 1, 1, 0}));
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(2, 4);
    // Callers that size cell arrays as I x J x (K - 1) stay inside.
    EXPECT_EQ(VexUtilDataValueGetCountByRef(ref), 150);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(VexUtilDataValueGetReadableNativeRef(2, 1)), 150);
}

} // namespace

TEST_F(EngineTest, AProbeSetByTheTestsAnswersLikeAClick)
{
    initWithFrame();
    makeBrickFixture();
    ASSERT_TRUE(vxsdkbase::testing::setProbe(1, 2));
    EXPECT_EQ(VexUtilProbeFieldGetZone(), 1);
    EXPECT_EQ(VexUtilProbeFieldGetCell(), 2);
    EXPECT_EQ(VexUtilProbeGetPointIndex(), 0);
    EXPECT_EQ(VexUtilProbeFieldGetValue(4), 2.0);
    // A nearest point reads the nodal values at that node.
    ASSERT_TRUE(vxsdkbase::testing::setProbe(1, 1, 3));
    EXPECT_EQ(VexUtilProbeGetPointIndex(), 3);
    EXPECT_EQ(VexUtilProbeFieldGetValue(1), 2.0);
    EXPECT_EQ(VexUtilProbeFieldGetValue(4), 1.0);
    EXPECT_FALSE(vxsdkbase::testing::setProbe(2, 1));
    EXPECT_EQ(VexUtilProbeFieldGetZone(), 0);
}
