#pragma once
// Setters of engine style values for the grid's bubble, pie and cell-value
// plots: each fills the StyleValue with the path (names given, the rest
// empty) and sets the typed value, for one object when an index is given.
// The caller holds the engine lock.

#include <zqgrid/zqgrid_export.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StyleValue.h>

#include <string>

namespace vantrexzq {

using vantrex::toolbox::StyleValue;

ZQGRID_EXPORT SetValueReturnCode_e setStyleText(StyleValue& style, std::string value, const char* p1,
                                                const char* p2 = nullptr, const char* p3 = nullptr,
                                                const char* p4 = nullptr);
ZQGRID_EXPORT SetValueReturnCode_e setStyleInt(StyleValue& style, int value, const char* p1, const char* p2 = nullptr,
                                               const char* p3 = nullptr, const char* p4 = nullptr);
// The path p1, p2, p3, "SizeUnits".
ZQGRID_EXPORT SetValueReturnCode_e setStyleSizeUnits(StyleValue& style, int value, const char* p1, const char* p2,
                                                     const char* p3);
ZQGRID_EXPORT void setStyleDouble(StyleValue& style, double value, const char* p1, const char* p2 = nullptr,
                                  const char* p3 = nullptr, const char* p4 = nullptr, const char* p5 = nullptr);
ZQGRID_EXPORT void setStyleIntAt(StyleValue& style, int value, int index, const char* p1, const char* p2 = nullptr,
                                 const char* p3 = nullptr, const char* p4 = nullptr);
ZQGRID_EXPORT SetValueReturnCode_e setStyleEnumAt(StyleValue& style, int value, int index, const char* p1,
                                                  const char* p2 = nullptr, const char* p3 = nullptr,
                                                  const char* p4 = nullptr);
ZQGRID_EXPORT void setStyleTextAt(StyleValue& style, const char* value, int index, const char* p1,
                                  const char* p2 = nullptr, const char* p3 = nullptr, const char* p4 = nullptr);
// "XYLineAxis", p2, p3, "LinePattern" of axis 1.
ZQGRID_EXPORT SetValueReturnCode_e setLineAxisPattern(StyleValue& style, int value, const char* p2, const char* p3);
// Appends the array under the name; true when the engine took it.
ZQGRID_EXPORT bool appendArgArray(const vantrex::toolbox::ArgList& list, const std::string& name,
                                  const void* const* array);

} // namespace vantrexzq
