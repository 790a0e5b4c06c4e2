// Tagged zones added by hand to the current frame's data set, and the
// zones of a kind found there, for the overlay tests.
#pragma once

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <string>

namespace griddatatest {

// A small zone of the kind and porosity; its number.
inline int addTaggedZone(const std::string& name, int kind, int porosity = 1, int dataId = 0)
{
    vantrexzq::ZQAppLock lock;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name);
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", 4);
    args.appendInt("JMax", 1);
    EXPECT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
    const auto zone = VexUtilDataSetGetNumZones();
    if (kind > 0)
        vantrexzq::writeZoneTags(zone, vantrexzq::ZoneTag{kind, 0, false, porosity, dataId});
    return static_cast<int>(zone);
}

inline int countZonesOfKind(int kind)
{
    vantrexzq::ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    int count = 0;
    for (VexEntIndex_t zone = 1; zone <= VexUtilDataSetGetNumZones(); ++zone)
        count += vantrexzq::readZoneTypeTag(zone, nullptr, nullptr) == kind ? 1 : 0;
    return count;
}

} // namespace griddatatest
