#include <zqgrid/GridStyleSetters.h>

namespace vantrexzq {

SetValueReturnCode_e setStyleText(StyleValue& style, std::string value, const char* p1, const char* p2, const char* p3,
                                  const char* p4)
{
    return style.setValue(value, -1, -1, p1, p2, p3, p4);
}

SetValueReturnCode_e setStyleInt(StyleValue& style, int value, const char* p1, const char* p2, const char* p3,
                                 const char* p4)
{
    return style.setValue(value, -1, -1, p1, p2, p3, p4);
}

SetValueReturnCode_e setStyleSizeUnits(StyleValue& style, int value, const char* p1, const char* p2, const char* p3)
{
    return style.setValue(value, -1, -1, p1, p2, p3, "SizeUnits");
}

void setStyleDouble(StyleValue& style, double value, const char* p1, const char* p2, const char* p3, const char* p4,
                    const char* p5)
{
    style.setValue(value, -1, -1, p1, p2, p3, p4, p5);
}

void setStyleIntAt(StyleValue& style, int value, int index, const char* p1, const char* p2, const char* p3,
                   const char* p4)
{
    style.setValue(value, index, -1, p1, p2, p3, p4);
}

SetValueReturnCode_e setStyleEnumAt(StyleValue& style, int value, int index, const char* p1, const char* p2,
                                    const char* p3, const char* p4)
{
    return style.setValue(static_cast<LgIndex_t>(value), index, -1, p1, p2, p3, p4);
}

void setStyleTextAt(StyleValue& style, const char* value, int index, const char* p1, const char* p2, const char* p3,
                    const char* p4)
{
    style.setValue(std::string(value ? value : ""), index, -1, p1, p2, p3, p4);
}

SetValueReturnCode_e setLineAxisPattern(StyleValue& style, int value, const char* p2, const char* p3)
{
    return style.setValue(value, 1, -1, "XYLineAxis", p2, p3, "LinePattern");
}

bool appendArgArray(const vantrex::toolbox::ArgList& list, const std::string& name, const void* const* array)
{
    return list.appendArgArray(name.c_str(), array);
}

} // namespace vantrexzq
