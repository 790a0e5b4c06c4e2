#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testsupport {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

Set_s* newSet(std::initializer_list<LgIndex_t> members)
{
    Set_s* set = VexUtilSetAlloc(TRUE);
    for (LgIndex_t m : members)
        VexUtilSetAddMember(set, m, TRUE);
    return set;
}

std::vector<LgIndex_t> setMembers(const Set_s* set)
{
    std::vector<LgIndex_t> members;
    for (LgIndex_t m = VexUtilSetGetNextMember(set, 0); m != 0; m = VexUtilSetGetNextMember(set, m))
        members.push_back(m);
    return members;
}

EngineSet::EngineSet(std::initializer_list<LgIndex_t> members) : m_set(newSet(members)) {}

EngineSet::~EngineSet()
{
    VexUtilSetDealloc(&m_set);
}

SetValueReturnCode_e setFrameStyle(const std::vector<const char*>& path, LgIndex_t offset, double value, bool integer)
{
    ArgList_s* args = VexUtilArgListAlloc();
    static const char* const keys[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    for (size_t k = 0; k < path.size() && k < 7; ++k)
        VexUtilArgListAppendInt(args, keys[k], VexUtilStyleNameGetID(path[k]));
    if (path.size() < 7)
        VexUtilArgListAppendInt(args, keys[path.size()], -1);
    VexUtilArgListAppendInt(args, "Offset1", offset);
    VexUtilArgListAppendInt(args, "Offset2", -1);
    VexUtilArgListAppendInt(args, "AssignOp", AssignOp_SetAll);
    if (integer)
        VexUtilArgListAppendInt(args, "IValue", static_cast<LgIndex_t>(value));
    VexUtilArgListAppendDouble(args, "DValue", value);
    const SetValueReturnCode_e code = VexUtilStyleSetLowLevelX(args);
    VexUtilArgListDealloc(&args);
    return code;
}

int32_t pickZonesInGridRect(double x1, double y1, double x2, double y2)
{
    VexUtilPickDeselectAll();
    ArgList_s* args = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(args, "X1", VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Paper, x1));
    VexUtilArgListAppendDouble(args, "Y1", VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Paper, y1));
    VexUtilArgListAppendDouble(args, "X2", VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Paper, x2));
    VexUtilArgListAppendDouble(args, "Y2", VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Paper, y2));
    VexUtilArgListAppendInt(args, "SelectZones", 1);
    EXPECT_EQ(VexUtilPickAddAllInRectX(args), TRUE);
    VexUtilArgListDealloc(&args);
    return VexUtilPickListGetCount();
}

} // namespace testsupport
