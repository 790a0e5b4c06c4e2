#include <zqcorebase/XmlKeywords.h>

#include <unordered_map>

namespace vantrexzq {

namespace {

// Indexed by id.
const char* const keywordNames[xmlKeywordIdCount] = {
    "None", "Version", "State", "XYEntities", "XYVariables",
    "XYCompletions", "XYSubsets", "RFT", "Details", "Time",
    "Times", "RMapTime", "ZQProject", "ZQProjectFile", "ZQRsvType",
    "DataSet", "GridData", "XYData", "SelSetData", "GridFile",
    "SolutionFile", "CaseName", "CaseType", "DerivedVars", "StreamFile",
    "SurveyWellFile", "XYFile", "SSFile", "RftFile", "WafFile",
    "ActiveGrid", "ActiveXY", "ActiveSS", "ActiveGridIndex", "ActiveXyIndex",
    "TemplateFolder", "TemplateRecent", "Description", "GraphicsCache", "ApproxMode",
    "LoadInactiveCells", "ShowInactiveCells", "LoadNNCs", "ZrmUnits", "PaperLayout",
    "PaperLayoutFile", "CustomOptions", "CustomOptionsFile", "PlotOptions", "PlotOptionsFile",
    "QuickOptions", "QuickRftOptions", "DualWellOption", "HistogramOptions", "ProbeOptions",
    "DisplayName", "IsActive", "IsHistoryDataSet", "HistorySourceDataSet", "File",
    "Data", "Options", "ViewPlane", "LinkParent", "ShowWells",
    "ShowGhost", "ShowMesh", "ShowContour", "ShowConnect", "ShowShade",
    "ShowLines", "ShowDetails", "RMapMin", "RMapMax", "FaultConstraints",
    "EquationList", "Equation", "EquationAttributesXY", "EquationIgnoreDivideByZeroErrorsXY", "SelectionSets",
    "SelSet", "CompareXY", "CompareGrids", "CompareOrder", "CompareFiles",
    "CompareOrdering", "ForceCompareLink", "ShowReference", "DeltaType", "DeltaMagnitude",
    "ZQTemplate", "PlotType", "MultiFrameOptions", "FrameMode", "NumColumns",
    "NumRows", "LinkGridView", "LinkInsideView", "LinkLayerToggle", "LinkWellToggle",
    "LinkNNCToggle", "LinkStreamToggle", "GlobalSettings", "XYDisplayOption", "X1AxisVars",
    "X2AxisVars", "X3AxisVars", "Y1AxisVars", "Y2AxisVars", "Y3AxisVars",
    "Y4AxisVars", "Y5AxisVars", "ShowPercent", "ShowNNCs", "ShowBubbles",
    "ShowStamps", "ShowLabels", "ShowQuickXY", "ShowQuickRFT", "ShowQuickWellPath",
    "ShowQuick3D", "ShowHistogram", "ShowCrossPlot", "ShowStreamlines", "FrameSettings",
    "UseLighting", "UseTranslucency", "GridDisplayOption", "GridDeltaType", "GridDeltaMagnitude",
    "GridTimeDeltaBlanking", "GridCompareDeltaBlanking", "KAvgType", "DualPorosityOption", "ShowInsideView",
    "StreamsPersist", "FaultsPersist", "NncsPersist", "InsideView", "ShowSymbol",
    nullptr, "ReverseYAxis", "GridVariable", "InactiveGridVariable", "XYFreestyle",
    "Page", "Frame", "Map", "XPos", "YPos",
    "ZPos", "Height", "Width", "YAxis", "XVar",
    "YVar", "XVarRft", "YVarRft", "Entity", "Name",
    "MappingStyle", "Lines", "Symbols", "AxisStyle", "ShowInLegend",
    "Sort", "LineLayer", "SymbolLayer", "Color", "FillColor",
    "Pattern", "PatternLength", "Show", "LineThickness", "FillMode",
    "IsAscii", "Shape", "Size", "SkipMode", "Spacing",
    "Min", "Max", "DeltaMin", "DeltaMax", "Invert",
    "Text", "Geometry", "Anchor", "Angle", "Box",
    "CoordSystem", "Filter", "Font", "Type", "Margin",
    "String", "Units", "UseRatio", "IsFilled", "Paper",
    "Header", "Footer", "Plot", "ShowBorder", "Orientation",
    "LongNames", "Axis", "FrameTitle", "PlotTitle", "Variable",
    "NNCVar", "StreamVar", "Legend", "CompareLegendLabelsFormat", "NNCLegend",
    "StreamLegend", "BubbleLegend", "InactiveLegend", "PlotOptionsAxes", "PlotOptionsScaling",
    "PlotOptionsXY", "PlotOptionsGrids", "PlotOptionsGridAxes", "PlotOptionsWells", "PlotOptionsBubbles",
    "PlotOptionsCellLabels", "PlotOptionsMisc", "StyleSet", "Global", "RangeType",
    "Scale", "Thicken", "LegendLabels", "LegendLevels", "LegendOrient",
    "ColorMap", "ColorInvert", "CutoffBelow", "CutoffAbove", "Contours",
    "Mesh", "ThreeDView", "SeeThru", "Inactive", "Translucency",
    "Label", "ZqManaged", "Grid", "MajorMark", "MinorMark",
    "NumTicks", "Producer1", "Producer2", "Producer3", "Injector1",
    "Injector2", "Injector3", "Range", "OffsetType", "Offset",
    "Delay", "UseFormattedDate", "DateFormat", "UseFormattedTime", "TimeFormat",
    "BubbleNumber", "BubbleStyles", "BubbleData", "ShowProducers", "ShowInjectors",
    "Delta", "Normalize", "HistoryMatch", "StampOptions", "QuickXY",
    "Transform", "Rotate", "WellBlanking", "IJKSlices", "IJKBlanking",
    "ArbSlices", "XYZSlices", "Isosurfaces", "LGRs", "Faults",
    "Streamlines", "ZScale", "Dual", "UserGroups", "SumVar",
    "AvgVar", "SolveVar", "ActiveOnly", "IndexFile", "ZrmVarMap",
    "CompName", "IsStatic", "GalleryPlot", "XYPlot", "XYState",
    "GridPlot", "GridState", "UserElements", "XYFilter", "SortDir",
    "SortBy", "Entities", "2dPlot", "2dPlane", "3dPlot",
    "FrameNum", "Views", "CustomView", "Perspective", "Psi",
    "Theta", "Alpha", "XMin", "XMax", "YMin",
    "YMax", "ZMin", "ZMax", "AxisMode", "Ratio",
    "RatioZ", "NNCOptions", "Color1", "Color2", "Faces",
    "ValueBlanking", "Group", "Variable1", "Variable2", "Variable3",
    "Variable4", "RelativeOperator", "Mode", "Compare", "ArbSlicesX",
    "TimeStep", "WellPathPlotType", "QuickCellId", "UserDefinedWells", "UserDefinedWell",
    "IJK", "XYZ", "Node", "Nodes", "KeyFrameAnimations",
};

const std::unordered_map<std::string_view, int>& idsByName()
{
    static const std::unordered_map<std::string_view, int> ids = [] {
        std::unordered_map<std::string_view, int> map;
        for (int id = 0; id < xmlKeywordIdCount; ++id) {
            if (keywordNames[id])
                map.emplace(keywordNames[id], id);
        }
        return map;
    }();
    return ids;
}

} // namespace

std::string xmlKeywordName(int id)
{
    if (id < 0 || id >= xmlKeywordIdCount || !keywordNames[id])
        return "#ERROR#";
    return keywordNames[id];
}

int xmlKeywordId(std::string_view name)
{
    const auto& ids = idsByName();
    const auto found = ids.find(name);
    return found == ids.end() ? XmlNone : found->second;
}

bool parseXMLBool(std::string_view text)
{
    return text == "TRUE" || text == "T" || text == "YES" || text == "Y" || text == "ON" || text == "1";
}

} // namespace vantrexzq
