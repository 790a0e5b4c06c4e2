#pragma once
// The controls of the manual XY sidebar as the manual XY plot fills them
// (the widget-id layer answers them with its registered widgets). Every
// setter changes a widget without running the widget's own callbacks;
// endUpdate ends such a change. The sidebar registers an implementation
// with Service<ManualSidebarInterface>; without one there is nothing to
// fill.

#include <zqplot/zqplot_export.h>

#include <string>

namespace vantrexzq {

enum class ManualSidebarControl {
    PageNumber,
    NewPage,
    DeletePage,
    ClearPage,
    FrameNumber,
    NewFrame,
    DeleteFrame,
    ClearFrame,
    TileHorizontal,
    TileVertical,
    TileBest,
    LineNumber,
    NewLine,
    DeleteLine,
    DataSets,
    Entities,
    XVariable,
    YVariables,
    YAxis,
    Style,
    ShowLines,
    ShowSymbols,
};

class ZQPLOT_EXPORT ManualSidebarInterface {
public:
    static constexpr const char* serviceName = "The manual XY sidebar";
    virtual ~ManualSidebarInterface();

    // Whether the control's widget is registered.
    virtual bool hasControl(ManualSidebarControl control) const = 0;
    // A number field shows the number.
    virtual void setNumber(ManualSidebarControl control, int value) = 0;
    // Lists and option menus: removes every item / appends one.
    virtual void clearItems(ManualSidebarControl control) = 0;
    virtual void appendItem(ManualSidebarControl control, const std::string& text) = 0;
    virtual int itemCount(ManualSidebarControl control) const = 0;
    // Item n (1-based) becomes selected (a list) or current (an option
    // menu); 0 clears a list's selection.
    virtual void selectItem(ManualSidebarControl control, int n) = 0;
    virtual void setSensitive(ManualSidebarControl control, bool sensitive) = 0;
    virtual void setToggle(ManualSidebarControl control, bool checked) = 0;
    virtual void endUpdate() = 0;
};

} // namespace vantrexzq
