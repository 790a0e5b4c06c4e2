#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>
#include <vxsdkcommon/VariableAssignment.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/AuxData.h>
#include <vxtoolbox/StrUtil.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/format.hpp>

#include <cctype>
#include <iterator>
#include <new>
#include <vector>

namespace vantrex {
namespace sdk {

namespace {

using Recording = AppLock::ImplicitMacroRecording;
using vantrex::toolbox::StyleValue;

const StyleValue threeDVector("GlobalThreeDVector");
const StyleValue twoDVector("GlobalTwoDVector");
const StyleValue rgbStyle("GlobalRGB");

bool isEnabled(int var)
{
    return var != 0 && VexUtilVarIsEnabled(var) == TRUE;
}

// An integer style value beneath base; the value stays when the read fails.
int readInt(const StyleValue& base, const char* name1, const char* name2 = nullptr, LgIndex_t object = -1)
{
    int value = 0;
    base.getValue(value, object, -1, name1, name2);
    return value;
}

void writeInt(const StyleValue& base, int value, const char* name1, const char* name2 = nullptr)
{
    base.setValue(value, -1, -1, name1, name2);
}

struct Axes {
    int x = 0, y = 0, z = 0;
    bool contains(int var) const { return var == x || var == y || var == z; }
};

// The variables on the axes of the plot type; zeros and false when the
// style cannot be read for lack of memory.
bool axisVariables(PlotType_e plotType, Axes& axes)
{
    axes = Axes();
    try {
        AppLock lock(Recording::Allow);
        const StyleValue axis(plotType == PlotType_Cartesian2D ? "TwoDAxis" : "ThreeDAxis");
        axes.x = readInt(axis, "XDetail", "VarNum");
        axes.y = readInt(axis, "YDetail", "VarNum");
        if (plotType == PlotType_Cartesian3D)
            axes.z = readInt(axis, "ZDetail", "VarNum");
        return true;
    } catch (const std::bad_alloc&) {
        axes = Axes();
        return false;
    }
}

bool isAxisVariable(PlotType_e plotType, int var)
{
    Axes axes;
    axisVariables(plotType, axes);
    return axes.contains(var);
}

// The raw name, upper-cased; throws std::bad_alloc when it cannot be read.
std::string upperName(int var)
{
    std::string name = nameFromVexUtil(var, &VexUtilVarGetName);
    vantrex::toolbox::StrUtil::toUpper(name);
    return name;
}

// The name of a variable, upper-cased; empty when it cannot be read.
std::string upperNameOrEmpty(int var)
{
    try {
        return upperName(var);
    } catch (const std::bad_alloc&) {
        return std::string();
    }
}

struct Components {
    int u = 0, v = 0, w = 0;
    bool operator==(const Components& o) const { return u == o.u && v == o.v && w == o.w; }
};

// The current vector components of the plot type's vector style (for a
// plot type other than 1 and 2, U and V of the 3D style).
Components currentComponents(PlotType_e plotType)
{
    AppLock lock(Recording::Allow);
    Components c;
    const StyleValue& style = plotType == PlotType_Cartesian2D ? twoDVector : threeDVector;
    c.u = readInt(style, "UVar");
    c.v = readInt(style, "VVar");
    if (plotType == PlotType_Cartesian3D)
        c.w = readInt(style, "WVar");
    return c;
}

bool complete(const Components& c, bool threeComponents)
{
    return isEnabled(c.u) && isEnabled(c.v) && (!threeComponents || isEnabled(c.w));
}

// An auxiliary-data item of the data set naming a variable.
bool auxVariable(const char* name, int& var)
{
    vantrex::toolbox::AuxData aux(AuxDataLocation_DataSet, 1);
    LgIndex_t index = 0;
    if (!aux.findItemByName(name, &index))
        return false;
    long long value = 0;
    if (!aux.getItemAsInteger(index, &value))
        return false;
    var = static_cast<int>(value);
    return true;
}

// Names N1..Nn form a component family for the letters: the same length,
// each beginning with its letter and equal after it, or each ending with its
// letter and equal before it. In strict mode a name that is only its letter
// rejects the family.
bool formFamily(const std::vector<std::string>& names, const char* letters, bool strict)
{
    if (names.empty() || names.front().empty())
        return false;
    const size_t length = names.front().size();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].size() != length)
            return false;
        if (strict && names[i].size() == 1 && names[i][0] == letters[i])
            return false;
    }
    bool prefix = true, suffix = true;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        prefix = prefix && n.front() == letters[i] && n.compare(1, std::string::npos, names.front(), 1) == 0;
        suffix = suffix && n.back() == letters[i] && n.compare(0, length - 1, names.front(), 0, length - 1) == 0;
    }
    return prefix || suffix;
}

// The first window of enabled variables whose names form a family of vector
// components. Throws std::bad_alloc when a name cannot be read.
Components searchByName(const Set& enabled, PlotType_e plotType, bool skipAxes, bool threeComponents)
{
    Axes axes;
    if (skipAxes)
        axisVariables(plotType, axes);
    for (LgIndex_t a = enabled.getNext(0); a != 0; a = enabled.getNext(a)) {
        if (skipAxes && axes.contains(static_cast<int>(a)))
            continue;
        const LgIndex_t b = enabled.getNext(a);
        const LgIndex_t c = (threeComponents && b != 0) ? enabled.getNext(b) : 0;
        if (b == 0 || (threeComponents && c == 0))
            continue;
        std::vector<std::string> names{upperName(static_cast<int>(a)), upperName(static_cast<int>(b))};
        if (threeComponents)
            names.push_back(upperName(static_cast<int>(c)));
        if (formFamily(names, "UVW", false) || formFamily(names, "XYZ", true))
            return {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
    }
    return Components();
}

int nextEnabled(const Set& enabled, int var)
{
    return var == 0 ? 0 : static_cast<int>(enabled.getNext(var));
}

int lastEnabled(const Set& enabled)
{
    return static_cast<int>(enabled.getPrevious(0));
}

void writeRGB(int red, int green, int blue)
{
    writeInt(rgbStyle, red, "RedChannelVar");
    writeInt(rgbStyle, green, "GreenChannelVar");
    writeInt(rgbStyle, blue, "BlueChannelVar");
}

bool rgbChannelsEnabled()
{
    return checkRGBChannelVars(rgbStyle);
}

// Writes the RGB candidates of the current plot type unless every channel
// already names an enabled variable.
void assignRGBWhenIncomplete()
{
    if (rgbChannelsEnabled())
        return;
    int red = 0, green = 0, blue = 0;
    getValidRGBVarCandidates(VexUtilFrameGetPlotType(), red, green, blue);
    writeRGB(red, green, blue);
}

int contourGroupVariable(int group)
{
    return readInt(StyleValue("GlobalContour"), "Var", nullptr, group);
}

SetValueReturnCode_e setContourVariable(int group, int var, ContourLevelsInitializationMode_e mode)
{
    vantrex::toolbox::ArgList args;
    args.appendInt("ContourGroup", group);
    args.appendInt("Var", var);
    args.appendInt("LevelInitMode", mode);
    return VexUtilContourSetVariableX(args.getRef());
}

const char* layerShowFlag(const std::string& layerName)
{
    static const struct {
        const char* name;
        const char* flag;
    } layers[] = {{"Mesh", "ShowMesh"},     {"Contour", "ShowContour"}, {"Vector", "ShowVector"},
                  {"Scatter", "ShowScatter"}, {"Shade", "ShowShade"},     {"EdgeLayer", "ShowEdge"}};
    for (const auto& layer : layers)
        if (layerName == layer.name)
            return layer.flag;
    return nullptr;
}

// The layer name in lower case with its first character upper-cased.
std::string layerDisplayName(const std::string& layerName)
{
    std::string name = boost::algorithm::to_lower_copy(layerName);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace

bool okToTurnOnVectorLayer(PlotType_e plotType)
{
    AppLock lock(Recording::Allow);
    const StyleValue* style = nullptr;
    std::vector<const char*> components{"UVar", "VVar"};
    if (plotType == PlotType_Cartesian3D) {
        style = &threeDVector;
        components.push_back("WVar");
    } else if (plotType == PlotType_Cartesian2D) {
        style = &twoDVector;
    } else {
        return false;
    }
    bool ok = true;
    for (const char* component : components) {
        if (!isEnabled(readInt(*style, component))) {
            writeInt(*style, 0, component);
            ok = false;
        }
    }
    return ok;
}

bool okToTurnOnRGBColoring()
{
    AppLock lock(Recording::Allow);
    return rgbChannelsEnabled();
}

bool checkRGBChannelVars(const StyleValue& rgb)
{
    return checkRGBChannelVars(readInt(rgb, "RedChannelVar"), readInt(rgb, "GreenChannelVar"),
                               readInt(rgb, "BlueChannelVar"));
}

bool checkRGBChannelVars(int red, int green, int blue)
{
    return isEnabled(red) && isEnabled(green) && isEnabled(blue);
}

void getValidRGBVarCandidates(PlotType_e plotType, int& red, int& green, int& blue)
{
    AppLock lock(Recording::Allow);
    red = green = blue = 0;
    const Set enabled = getEnabledVars();
    auto allEnabled = [&] { return checkRGBChannelVars(red, green, blue); };

    for (LgIndex_t m = enabled.getNext(0); m != 0 && !allEnabled(); m = enabled.getNext(m)) {
        const int var = static_cast<int>(m);
        if (isAxisVariable(plotType, var))
            continue;
        const std::string name = upperNameOrEmpty(var);
        if (name.empty())
            continue;
        if (name[0] == 'R' && !isEnabled(red))
            red = var;
        else if (name[0] == 'G' && !isEnabled(green))
            green = var;
        else if (name[0] == 'B' && !isEnabled(blue))
            blue = var;
    }
    for (LgIndex_t m = enabled.getNext(0); m != 0 && !allEnabled(); m = enabled.getNext(m)) {
        const int var = static_cast<int>(m);
        if (isAxisVariable(plotType, var))
            continue;
        for (int* channel : {&red, &green, &blue})
            if (!isEnabled(*channel))
                *channel = var;
        break;
    }
    const int last = lastEnabled(enabled);
    for (int* channel : {&red, &green, &blue})
        if (!isEnabled(*channel))
            *channel = last;
}

bool getValidVectorVarCandidates(PlotType_e plotType, int& u, int& v, int& w)
{
    const bool three = plotType == PlotType_Cartesian3D;
    AppLock lock(Recording::Allow);
    Components c;
    try {
        c = currentComponents(plotType);
    } catch (const std::bad_alloc&) {
        u = v = w = 0;
        return false;
    }
    const Set enabled = getEnabledVars();

    if (!complete(c, three)) {
        // The other dimension's vector style.
        if (!isEnabled(c.u) && !isEnabled(c.v)) {
            try {
                const StyleValue& other = plotType == PlotType_Cartesian2D ? threeDVector : twoDVector;
                const int otherU = readInt(other, "UVar"), otherV = readInt(other, "VVar");
                if (isEnabled(otherU) && isEnabled(otherV))
                    c.u = otherU, c.v = otherV;
            } catch (const std::bad_alloc&) {
            }
        }
        // Auxiliary data of the data set.
        struct {
            int* component;
            const char* item;
        } const auxItems[] = {{&c.u, "Common.UVar"}, {&c.v, "Common.VVar"}, {&c.w, "Common.WVar"}};
        for (const auto& item : auxItems) {
            if (item.component == &c.w && !three)
                continue;
            int var = 0;
            if (!isEnabled(*item.component) && auxVariable(item.item, var))
                *item.component = isEnabled(var) ? var : 0;
        }
        // A search by name.
        if (!isEnabled(c.u) || !isEnabled(c.v)) {
            struct Search {
                bool threeComponents;
                bool skipAxes;
            };
            static const Search threeD[] = {{true, true}, {true, false}, {false, true}, {false, false}};
            static const Search otherwise[] = {{false, true}, {false, false}};
            const Search* const first = three ? threeD : otherwise;
            const Search* const last = three ? std::end(threeD) : std::end(otherwise);
            try {
                for (const Search* s = first; s != last; ++s) {
                    const Components found = searchByName(enabled, plotType, s->skipAxes, s->threeComponents);
                    if (complete(found, s->threeComponents)) {
                        c = found;
                        break;
                    }
                }
            } catch (const std::bad_alloc&) {
                u = v = w = 0;
                return false;
            }
        }
        // The variables that follow the axis variables.
        if (!isEnabled(c.u) && !isEnabled(c.v)) {
            Axes axes;
            axisVariables(PlotType_Cartesian3D, axes);
            if (plotType == PlotType_Cartesian2D && !(isEnabled(axes.x) && isEnabled(axes.y) && isEnabled(axes.z)))
                axisVariables(PlotType_Cartesian2D, axes);
            if (isEnabled(axes.x) && isEnabled(axes.y) && (!three || isEnabled(axes.z))) {
                const int s = isEnabled(axes.z) ? axes.z : axes.y;
                const int f = nextEnabled(enabled, s);
                const int g = isEnabled(f) ? nextEnabled(enabled, f) : 0;
                const int h = isEnabled(g) ? nextEnabled(enabled, g) : 0;
                if (isEnabled(f) && isEnabled(g) && (!three || isEnabled(h))) {
                    c.u = f;
                    c.v = g;
                    c.w = three ? h : 0;
                }
            }
        }
        // W after V.
        if (three && isEnabled(c.u) && isEnabled(c.v) && !isEnabled(c.w)) {
            const int next = nextEnabled(enabled, c.v);
            c.w = next != 0 ? next : c.v;
        }
        // The axis variables in place of what is still missing.
        if (!complete(c, three)) {
            Axes axes;
            axisVariables(plotType, axes);
            if (!isEnabled(c.u))
                c.u = axes.x;
            if (!isEnabled(c.v))
                c.v = axes.y;
            if (three && !isEnabled(c.w))
                c.w = axes.z;
        }
    }
    u = c.u;
    v = c.v;
    w = three ? c.w : 0;
    return true;
}

int getValidErrorVarCandidate()
{
    const Set enabled = getEnabledVars();
    for (LgIndex_t m = enabled.getNext(0); m != 0; m = enabled.getNext(m)) {
        const int var = static_cast<int>(m);
        if (VexUtilVarIsSpatial(var) == TRUE)
            continue;
        const std::string name = upperNameOrEmpty(var);
        if (!name.empty() && name != "X" && name != "Y")
            return var;
    }
    return lastEnabled(enabled);
}

int getValidScatterVarCandidate()
{
    const Set enabled = getEnabledVars();
    for (LgIndex_t m = enabled.getNext(0); m != 0; m = enabled.getNext(m)) {
        const int var = static_cast<int>(m);
        if (VexUtilVarIsSpatial(var) == TRUE)
            continue;
        const std::string name = upperNameOrEmpty(var);
        if (!name.empty() && name[0] != 'X' && name[0] != 'Y' && name[0] != 'Z')
            return var;
    }
    return lastEnabled(enabled);
}

int getValidContourVarCandidate(int contourGroup)
{
    AppLock lock(Recording::Allow);
    int fromAux = 0;
    if (auxVariable("Common.CVar", fromAux) && isEnabled(fromAux))
        return fromAux;

    const Set enabled = getEnabledVars();
    for (LgIndex_t m = enabled.getNext(0); m != 0; m = enabled.getNext(m)) {
        const int var = static_cast<int>(m);
        if (VexUtilVarIsSpatial(var) == TRUE)
            continue;
        const std::string name = upperNameOrEmpty(var);
        if (name.empty() || name == "IBLANK" || (name.size() == 1 && std::string("UVWXYZ").find(name[0]) != std::string::npos))
            continue;
        bool usedElsewhere = false;
        for (int group = 1; group <= 8 && !usedElsewhere; ++group)
            usedElsewhere = group != contourGroup && contourGroupVariable(group) == var;
        if (!usedElsewhere)
            return var;
    }
    const int groupOne = contourGroupVariable(1);
    return isEnabled(groupOne) ? groupOne : lastEnabled(enabled);
}

bool autoAssignRGBVariables()
{
    AppLock lock(Recording::Allow);
    if (rgbChannelsEnabled())
        return true;
    int red = 0, green = 0, blue = 0;
    getValidRGBVarCandidates(VexUtilFrameGetPlotType(), red, green, blue);
    WaitState wait;
    UndoState undo(UndoStateCategory_MultiValueWrite, false, true, Recording::Allow);
    writeRGB(red, green, blue);
    return true;
}

bool autoAssignVectorVariables(PlotType_e plotType)
{
    const bool three = plotType == PlotType_Cartesian3D;
    AppLock lock(Recording::Allow);
    Components current;
    try {
        current = currentComponents(plotType);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (complete(current, three))
        return true;
    Components candidate;
    if (!getValidVectorVarCandidates(plotType, candidate.u, candidate.v, candidate.w))
        return false;
    if (candidate == current)
        return true;
    WaitState wait;
    UndoState undo(UndoStateCategory_MultiValueWrite, false, true, Recording::Allow);
    if (three) {
        writeInt(threeDVector, candidate.u, "UVar");
        writeInt(threeDVector, candidate.v, "VVar");
        writeInt(threeDVector, candidate.w, "WVar");
    } else {
        writeInt(twoDVector, candidate.u, "UVar");
        writeInt(twoDVector, candidate.v, "VVar");
    }
    return true;
}

bool autoAssignScatterVariable()
{
    const StyleValue scatter("GlobalScatter");
    if (!isEnabled(readInt(scatter, "Var")))
        writeInt(scatter, getValidScatterVarCandidate(), "Var");
    return true;
}

bool autoAssignErrorVariable()
{
    writeInt(StyleValue("LineMap", "ErrorBars"), getValidErrorVarCandidate(), "Var");
    return true;
}

bool autoAssignContourGroupVariable(int contourGroup, ContourLevelsInitializationMode_e mode)
{
    if (!isEnabled(contourGroupVariable(contourGroup))) {
        const int candidate = getValidContourVarCandidate(contourGroup);
        AppLock lock(Recording::Allow);
        setContourVariable(contourGroup, candidate, mode);
    }
    return true;
}

bool autoAssignAllContourGroupVariables(ContourLevelsInitializationMode_e mode)
{
    for (int group = 1; group <= 8; ++group)
        autoAssignContourGroupVariable(group, mode);
    return true;
}

bool checkContourVarAssignment(bool assign, int contourGroup, ContourLevelsInitializationMode_e mode)
{
    AppLock lock(Recording::Allow);
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (plotType != PlotType_Cartesian3D && plotType != PlotType_Cartesian2D)
        return false;
    if (isEnabled(contourGroupVariable(contourGroup)))
        return true;
    const int candidate = getValidContourVarCandidate(contourGroup);
    if (!assign)
        return false;
    return setContourVariable(contourGroup, candidate, mode) == SetValueReturnCode_Ok;
}

int getContourGroupFromContourColoring(ContourColoring_e coloring)
{
    const int c = static_cast<int>(coloring);
    return (c >= 1 && c <= 8) ? c : -1;
}

int getContourGroupFromMultiColor(int colorValue)
{
    switch (colorValue) {
    case -1: return 1;
    case -3: return 2;
    case -4: return 3;
    case -5: return 4;
    case -7: return 5;
    case -8: return 6;
    case -9: return 7;
    case -10: return 8;
    default: return -1;
    }
}

bool autoAssignContourGroupOrRGBVars(ContourType_e contourType, ContourColoring_e coloring, int /*contourGroup*/,
                                     int colorValue)
{
    WaitState wait;
    UndoState undo(UndoStateCategory_MultiValueWrite, false, true, Recording::Allow);
    const ContourLevelsInitializationMode_e mode = ContourLevelsInitializationMode_ResetLevelsForNewVar;
    if (contourType != ContourType_Lines) {
        if (coloring == ContourColoring_RGB)
            assignRGBWhenIncomplete();
        else
            checkContourVarAssignment(true, getContourGroupFromContourColoring(coloring), mode);
    }
    if (contourType == ContourType_Lines || contourType == ContourType_Overlay) {
        const int group = getContourGroupFromMultiColor(colorValue);
        if (colorValue == -6)
            assignRGBWhenIncomplete();
        else if (group != -1)
            checkContourVarAssignment(true, group, mode);
    }
    return true;
}

void queryToEnableSurfacePlotLayer(const std::string& layerName)
{
    const bool pointsRemark = layerName == "Vector" || layerName == "Scatter";
    const std::string question =
        (boost::format("All active zones are volume zones with Surfaces to Plot set to None%1%. The %2% layer will "
                       "not be visible for these zones.\n\nDo you want to turn on surfaces for active zones?") %
         (pointsRemark ? " and Points to Plot set to Surface Nodes" : "") % layerDisplayName(layerName))
            .str();
    if (VexUtilDialogMessageBox(question.c_str(), MessageBoxType_YesNo) == FALSE)
        return;
    StyleValue("FieldMap", "Surfaces", "SurfacesToPlot").setValue(0, getActiveFieldMaps());
}

bool queryToActivateSidebarLayer(const std::string& layerName, boost::function<bool(PlotType_e)> canActivate)
{
    const char* flag = layerShowFlag(layerName);
    if (!flag || VexUtilFieldLayerIsActive(flag) == TRUE)
        return true;
    const std::string question =
        (boost::format("The %1% layer is not active. Activate?") % layerDisplayName(layerName)).str();
    if (VexUtilDialogMessageBox(question.c_str(), MessageBoxType_YesNo) == FALSE)
        return false;
    if (canActivate.empty()) {
        VexUtilFieldLayerSetIsActive(flag, TRUE);
        return true;
    }
    const bool allowed = canActivate(VexUtilFrameGetPlotType());
    if (allowed)
        VexUtilFieldLayerSetIsActive(flag, TRUE);
    return allowed;
}

bool interfaceEnableErrors()
{
    bool enabled = true;
    StyleValue("Interface", "Enableerrors").getValue(enabled);
    return enabled;
}

} // namespace sdk
} // namespace vantrex
