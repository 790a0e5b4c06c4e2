#include <zqplot/StyleValueAccess.h>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::StyleValue;

StyleIds styleNameIds(const char* name1, const char* name2, const char* name3, const char* name4,
                      const char* name5, const char* name6, const char* name7)
{
    StyleIds ids;
    StyleValue::initMacroIDsfromStyleValueNames(name1, name2, name3, name4, name5, name6, name7, ids);
    return ids;
}

GetValueReturnCode_e readStyleInt(const StyleValue& style, int& value, LgIndex_t offset1, LgIndex_t offset2,
                                  const StyleIds& extra)
{
    ArgList list;
    style.setupGetValueArgList(extra, offset1, offset2, list);
    return readIntArg(style, list, value);
}

SetValueReturnCode_e applyStyleInt(const StyleValue& style, int value, const StyleIds& extra, LgIndex_t offset1)
{
    ArgList list;
    style.setupSetValueArgList(extra, nullptr, offset1, -1, AssignOp_SetAll, list);
    return writeIntArg(style, list, value);
}

SetValueReturnCode_e applyStyleValue(const StyleValue& style, double value, const StyleIds& extra,
                                     LgIndex_t offset1, LgIndex_t offset2)
{
    ArgList list;
    style.setupSetValueArgList(extra, nullptr, offset1, offset2, AssignOp_SetAll, list);
    return style.setFinalValue(value, list);
}

GetValueReturnCode_e readIntArg(const StyleValue& style, const ArgList& list, int& value)
{
    return style.getValueFromArgList(value, list);
}

SetValueReturnCode_e writeIntArg(const StyleValue& style, const ArgList& list, int value)
{
    return style.setValueFromArgList(value, list);
}

GetValueReturnCode_e readContourLabelSkip(const StyleValue& style, int& skip)
{
    return readStyleInt(style, skip, 1, -1, styleNameIds("GlobalContour", "Labels", "AutoLevelSkip"));
}

SetValueReturnCode_e applyStyleIntByNames(const StyleValue& style, int value, const char* name1, const char* name2,
                                          const char* name3, const char* name4)
{
    return style.setValue(value, -1, -1, name1, name2, name3, name4);
}

SetValueReturnCode_e setContourLegendAnchor(const StyleValue& style, int alignment, int group)
{
    return applyStyleInt(style, alignment, styleNameIds("GlobalContour", "Legend", "AnchorAlignment"), group);
}

SetValueReturnCode_e applyStyleValueByNames(const StyleValue& style, double value, LgIndex_t offset1,
                                            const char* name1, const char* name2, const char* name3,
                                            const char* name4, const char* name5)
{
    return applyStyleValue(style, value, styleNameIds(name1, name2, name3, name4, name5), offset1, -1);
}

} // namespace vantrexzq
