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
