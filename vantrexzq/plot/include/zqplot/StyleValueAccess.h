#pragma once
// Reaching any style path below a kept StyleValue: its own name identifiers
// followed by extra ones given per call, with up to two object offsets (-1:
// none; offset 1 is the object number, such as the contour group or the
// axis number). The engine's return code comes back unchanged; a failed
// read leaves the caller's value as it was. The caller holds the engine
// lock.

#include <zqplot/zqplot_export.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/RawArray.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

using StyleIds = vantrex::toolbox::RawArray<long long>;

// The identifiers of up to seven names (the first null name ends them).
ZQPLOT_EXPORT StyleIds styleNameIds(const char* name1, const char* name2 = nullptr, const char* name3 = nullptr,
                                    const char* name4 = nullptr, const char* name5 = nullptr,
                                    const char* name6 = nullptr, const char* name7 = nullptr);

// "IValue" read into value on success.
ZQPLOT_EXPORT GetValueReturnCode_e readStyleInt(const vantrex::toolbox::StyleValue& style, int& value,
                                                LgIndex_t offset1, LgIndex_t offset2, const StyleIds& extra);
// "IValue" = value and "DValue" = the same value as a double; no object
// set, offset 2 unused, assignment operation 255.
ZQPLOT_EXPORT SetValueReturnCode_e applyStyleInt(const vantrex::toolbox::StyleValue& style, int value,
                                                 const StyleIds& extra, LgIndex_t offset1);
// "DValue" = value; no object set, assignment operation 255.
ZQPLOT_EXPORT SetValueReturnCode_e applyStyleValue(const vantrex::toolbox::StyleValue& style, double value,
                                                   const StyleIds& extra, LgIndex_t offset1, LgIndex_t offset2);

// The integer steps on an argument list already filled with the path.
ZQPLOT_EXPORT GetValueReturnCode_e readIntArg(const vantrex::toolbox::StyleValue& style,
                                              const vantrex::toolbox::ArgList& list, int& value);
ZQPLOT_EXPORT SetValueReturnCode_e writeIntArg(const vantrex::toolbox::StyleValue& style,
                                               const vantrex::toolbox::ArgList& list, int value);

// "GlobalContour" / "Labels" / "AutoLevelSkip" of contour group 1.
ZQPLOT_EXPORT GetValueReturnCode_e readContourLabelSkip(const vantrex::toolbox::StyleValue& style, int& skip);
// The integer below up to four names, both offsets unused.
ZQPLOT_EXPORT SetValueReturnCode_e applyStyleIntByNames(const vantrex::toolbox::StyleValue& style, int value,
                                                        const char* name1, const char* name2 = nullptr,
                                                        const char* name3 = nullptr, const char* name4 = nullptr);
// "GlobalContour" / "Legend" / "AnchorAlignment" of the contour group.
ZQPLOT_EXPORT SetValueReturnCode_e setContourLegendAnchor(const vantrex::toolbox::StyleValue& style, int alignment,
                                                          int group);
// The double below up to five names with offset 1.
ZQPLOT_EXPORT SetValueReturnCode_e applyStyleValueByNames(const vantrex::toolbox::StyleValue& style, double value,
                                                          LgIndex_t offset1, const char* name1,
                                                          const char* name2 = nullptr, const char* name3 = nullptr,
                                                          const char* name4 = nullptr, const char* name5 = nullptr);

} // namespace vantrexzq
