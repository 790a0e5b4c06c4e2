// Data fixtures built through the engine's own functions: a 3 x 2 x 2
// ordered zone with known values and a two-brick finite-element zone.
#pragma once

#include "TestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <string>
#include <vector>

namespace vxtest {

inline StringList_s *names(const std::vector<std::string> &list)
{
    StringList_s *l = VexUtilStringListAlloc();
    for (const auto &n : list)
        VexUtilStringListAppendString(l, n.c_str());
    return l;
}

// The current frame's data set written to the engine's own data file.
inline bool writeDataSet(const std::string &file)
{
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "FName", file.c_str());
    const bool ok = VexUtilDataSetWriteX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    return ok;
}

inline bool createDataSet(const std::string &title, const std::vector<std::string> &vars)
{
    StringList_s *l = names(vars);
    const bool ok = VexUtilDataSetCreate(title.c_str(), l, TRUE) == TRUE;
    VexUtilStringListDealloc(&l);
    return ok;
}

// Adds a zone through VexUtilDataSetAddZoneX; types and locations per
// variable (empty: the engine's defaults).
inline bool addZoneX(const std::string &name, ZoneType_e type, LgIndex_t i, LgIndex_t j, LgIndex_t k,
                     std::vector<int32_t> types = {}, std::vector<int32_t> locations = {}, bool defer = false)
{
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", name.c_str());
    VexUtilArgListAppendInt(a, "ZoneType", type);
    VexUtilArgListAppendInt(a, "IMax", i);
    VexUtilArgListAppendInt(a, "JMax", j);
    VexUtilArgListAppendInt(a, "KMax", k);
    if (!types.empty())
        VexUtilArgListAppendArray(a, "VarDataType", types.data());
    if (!locations.empty())
        VexUtilArgListAppendArray(a, "ValueLocation", locations.data());
    VexUtilArgListAppendInt(a, "DeferVarCreation", defer ? 1 : 0);
    const bool ok = VexUtilDataSetAddZoneX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    return ok;
}

inline void setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double> &values)
{
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(zone, var);
    ASSERT_NE(ref, nullptr);
    for (size_t k = 0; k < values.size(); ++k)
        VexUtilDataValueSetByRef(ref, static_cast<LgIndex_t>(k + 1), values[k]);
}

inline std::vector<double> getValues(VexEntIndex_t zone, VexEntIndex_t var)
{
    std::vector<double> out;
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(zone, var);
    if (!ref)
        return out;
    const LgIndex_t n = VexUtilDataValueGetCountByRef(ref);
    for (LgIndex_t k = 1; k <= n; ++k)
        out.push_back(VexUtilDataValueGetByRef(ref, k));
    return out;
}

// Data set "Fixture" with X, Y, Z (nodal, float) and P (cell-centred,
// double); zone "Block" of 3 x 2 x 2 nodes with X = i, Y = j, Z = k (0-based
// indices) and P = 10 + cell position (ghost layout, 12 entries).
inline void makeOrderedFixture()
{
    ASSERT_TRUE(createDataSet("Fixture", {"X", "Y", "Z", "P"}));
    ASSERT_TRUE(addZoneX("Block", ZoneType_Ordered, 3, 2, 2, {1, 1, 1, 2}, {1, 1, 1, 0}));
    std::vector<double> x, y, z, p;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                x.push_back(i);
                y.push_back(j);
                z.push_back(k);
                p.push_back(10 + static_cast<double>(p.size()));
            }
    setValues(1, 1, x);
    setValues(1, 2, y);
    setValues(1, 3, z);
    setValues(1, 4, p);
}

// 1-based node of a 3 x 2 x 2 node lattice.
inline LgIndex_t latticeNode(int i, int j, int k)
{
    return 1 + i + 3 * j + 6 * k;
}

// Data set "Bricks" with X, Y, Z (nodal) and W (cell-centred); zone
// "Two bricks" of 12 nodes (the 3 x 2 x 2 lattice, X = i, Y = j, Z = k)
// and two bricks side by side along X, W = 1 and 2.
inline void makeBrickFixture()
{
    ASSERT_TRUE(createDataSet("Bricks", {"X", "Y", "Z", "W"}));
    ASSERT_TRUE(addZoneX("Two bricks", ZoneType_FEBrick, 12, 2, 1, {1, 1, 1, 1}, {1, 1, 1, 0}));
    std::vector<double> x, y, z;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                x.push_back(i);
                y.push_back(j);
                z.push_back(k);
            }
    setValues(1, 1, x);
    setValues(1, 2, y);
    setValues(1, 3, z);
    setValues(1, 4, {1, 2});
    NodeMap_s *map = VexUtilDataNodeGetWritableRef(1);
    ASSERT_NE(map, nullptr);
    for (int e = 0; e < 2; ++e) {
        const LgIndex_t corners[8] = {latticeNode(e, 0, 0),     latticeNode(e + 1, 0, 0), latticeNode(e + 1, 1, 0),
                                      latticeNode(e, 1, 0),     latticeNode(e, 0, 1),     latticeNode(e + 1, 0, 1),
                                      latticeNode(e + 1, 1, 1), latticeNode(e, 1, 1)};
        VexUtilDataNodeArraySetByRef(map, e * 8 + 1, 8, corners);
    }
}

// Writes a style value of the current frame (integers also as "DValue").
inline SetValueReturnCode_e setStyle(const std::vector<const char *> &path, LgIndex_t offset, double value,
                                     bool integer = true)
{
    return testsupport::setFrameStyle(path, offset, value, integer);
}

} // namespace vxtest
