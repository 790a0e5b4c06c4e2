// The style values of a frame and of a page, read through the one reader
// (style/StyleRead.h), and the plot type they give a frame.
#pragma once

#include "model/Model.h"
#include "style/StyleRead.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

inline double frameNumber(const Frame &frame, const std::string &path, LgIndex_t offset = -1, double fallback = 0.0)
{
    return bagNumber(frame.styles, path, offset, fallback);
}

inline bool frameFlag(const Frame &frame, const std::string &path, LgIndex_t offset = -1, bool fallback = false)
{
    return bagFlag(frame.styles, path, offset, fallback);
}

inline std::string frameText(const Frame &frame, const std::string &path, LgIndex_t offset = -1,
                             const std::string &fallback = std::string())
{
    return bagText(frame.styles, path, offset, fallback);
}

inline double pageNumber(const Page &page, const std::string &path, double fallback = 0.0)
{
    return bagNumber(page.styles, path, -1, fallback);
}

inline PlotType_e framePlotType(const Frame &frame)
{
    return static_cast<PlotType_e>(static_cast<int>(frameNumber(frame, "PlotType", -1, PlotType_Sketch)));
}

} // namespace vx
