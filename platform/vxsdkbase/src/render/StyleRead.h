// Reading style values while drawing: straight from the bags of the engine,
// a page or a frame, with the schema's default (or the given fallback) for
// values never written. Nothing here sets the last error message.
#pragma once

#include "style/StyleDatum.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

struct Frame;
struct Page;

// offset: the object number (XY axis, contour group, ...), -1 for none.
double bagNumber(const StyleBag &bag, const std::string &path, LgIndex_t offset, double fallback);
std::string bagText(const StyleBag &bag, const std::string &path, LgIndex_t offset, const std::string &fallback);

double frameNumber(const Frame &frame, const std::string &path, LgIndex_t offset = -1, double fallback = 0.0);
bool frameFlag(const Frame &frame, const std::string &path, LgIndex_t offset = -1, bool fallback = false);
std::string frameText(const Frame &frame, const std::string &path, LgIndex_t offset = -1,
                      const std::string &fallback = std::string());
double pageNumber(const Page &page, const std::string &path, double fallback = 0.0);
double globalNumber(const std::string &path, double fallback = 0.0);
std::string globalText(const std::string &path, const std::string &fallback = std::string());

} // namespace vx
