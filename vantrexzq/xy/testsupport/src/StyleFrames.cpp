#include <zqxy_testsupport/StyleFrames.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace xytest {

bool activateXYFrame(std::vector<VexUniqueID_t>& frames, int number)
{
    if (frames.empty())
        frames.push_back(VexUtilFrameGetUniqueID());
    const int index = number <= 0 ? 0 : number - 1;
    if (index >= static_cast<int>(frames.size()) || frames[index] == 0)
        return false;
    return VexUtilFramePopByUniqueID(frames[index]) == TRUE;
}

bool deleteXYFrame(std::vector<VexUniqueID_t>& frames, int number)
{
    if (number < 1 || number > static_cast<int>(frames.size()) || frames[number - 1] == 0)
        return false;
    if (VexUtilFramePopByUniqueID(frames[number - 1]) == TRUE && VexUtilFrameGetCount() > 1)
        VexUtilFrameDeleteTop();
    frames[number - 1] = 0;
    return true;
}

void clearLineMaps()
{
    VexUtilFrameSetPlotType(PlotType_XYLine);
    const VexEntIndex_t count = VexUtilLineMapGetCount();
    if (count > 0) {
        vantrex::toolbox::Set maps;
        for (VexEntIndex_t map = 1; map <= count; ++map)
            maps.add(map);
        VexUtilLineMapDelete(maps.getRef());
    }
}

int styleLineColor(const std::string& name, std::map<std::string, int>& colors)
{
    if (name.size() > 2 && name.compare(0, 2, "ST") == 0 &&
        name.find_first_not_of("0123456789", 2) == std::string::npos)
        return 1 + (std::stoi(name.substr(2)) - 1) % 6;
    const auto found = colors.find(name);
    if (found != colors.end())
        return found->second;
    const int color = 1 + static_cast<int>(colors.size()) % 6;
    colors.emplace(name, color);
    return color;
}

} // namespace xytest
