#include "PlotSupport.h"

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/Services.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

namespace vantrexzq {
namespace xyplot {

XYPlotStyleInterface* styleOrNotice(int frame)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style)
        showFrameMessage(frame, "XY plots are not available yet: the plot style options are missing.");
    return style;
}

void showFrameMessage(int frame, const std::string& text)
{
    if (Service<PlotOptionsInterface>::find()) {
        addTextToPlotFrame(frame, text);
        return;
    }
    BusyLock lock;
    if (XYPlotStyleInterface* style = xyPlotStyle(); style && frame > 0)
        style->activateFrame(frame);
    VexUtilTextCreate(CoordSys_Frame, 5.0, 50.0, Units_Frame, 5.0, text.c_str());
}

void setMapAssignment(VexEntIndex_t map, const char* attribute, double value)
{
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetAssignment(attribute, maps.getRef(), value, static_cast<VexArbParam_t>(value));
}

void setMapLine(VexEntIndex_t map, const char* attribute, double value, VexArbParam_t integer)
{
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetLine(attribute, maps.getRef(), value, integer);
}

void setMapBarChart(VexEntIndex_t map, bool show)
{
    vantrex::toolbox::Set maps(map);
    VexUtilStyleSetLowLevel(nullptr, 0.0, show ? 1 : 0, reinterpret_cast<VexArbParam_t>(maps.getRef()),
                            AssignOp_Equals, "LineMap", "BarCharts", "Show", nullptr, nullptr, nullptr, FALSE);
}

void setMapName(VexEntIndex_t map, const std::string& name)
{
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetName(maps.getRef(), name.c_str());
}

void setMapAuxText(VexEntIndex_t map, const char* name, const std::string& value)
{
    if (AuxData_s* aux = VexUtilAuxDataLineMapGetRef(map))
        VexUtilAuxDataSetStrItem(aux, name, value.c_str());
}

void setZoneDataSet(VexEntIndex_t zone, const std::string& value)
{
    setZoneAuxText(zone, "DataSet", value);
}

void appendTitle(std::string& title, const std::string& label, const std::string& prefix)
{
    if (!title.empty() && title != prefix)
        title += ", ";
    title += label;
}

void appendLimited(std::string& list, const std::string& text)
{
    if (list.size() >= 240)
        return;
    if (!list.empty())
        list += ", ";
    list += text;
}

XYVariableStyle variableStyle(const std::string& name)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style || style->findVariable(name) <= 0)
        return XYVariableStyle();
    return style->variableInfo(name);
}

const std::string& byOption(int option, const std::string& longText, const std::string& plainText)
{
    return xyStyleOption(option) > 0 ? longText : plainText;
}

} // namespace xyplot
} // namespace vantrexzq
