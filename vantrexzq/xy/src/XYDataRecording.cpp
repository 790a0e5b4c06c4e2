// The zoom lock of the entity, variable and subset plots, the frame views of
// the XY page in projects, and the macro recording of the XY plot setup.
#include <zqxy/XYData.h>

#include <zqxy/LayoutServices.h>
#include <zqxy/MacroRecorderService.h>
#include <zqxy/PlotStyleService.h>

#include <zqcorebase/XmlSectionReader.h>
#include "TextFormat.h"

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/RuntimeValues.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

constexpr double kSerialDayOffset = 2415019.0;

void addText(XYMacroRecorderInterface& recorder, const char* attribute, const std::string* text)
{
    if (text && !text->empty())
        recorder.addParameter(attribute, *text);
}

} // namespace

bool XYData::lockZoom()
{
    ZQAppLock lock;
    const int kind = currentPlotKind();
    if (kind < PlotKindXYVariables || kind > PlotKindXYSubsets || VexUtilFrameGetPlotType() != PlotType_XYLine)
        return false;
    if (XYPlotStyleInterface* style = xyPlotStyle())
        style->activateFrame(1);
    EngineString xName;
    VexUtilVarGetName(1, xName.out());
    double minimum = 0.0;
    double maximum = 0.0;
    VexUtilAxisGetRange('X', 1, &minimum, &maximum);
    if (!(maximum > minimum))
        return false;
    if (equalsIgnoreCase(xName.str(), "DATE")) {
        minimum += kSerialDayOffset;
        maximum += kSerialDayOffset;
    }
    m_zoomLocked = true;
    m_lockedXMin = minimum;
    m_lockedXMax = maximum;
    redrawCurrentPlot();
    return true;
}

void XYData::unlockZoom(bool redraw, bool record)
{
    m_zoomLocked = false;
    if (redraw)
        redrawCurrentPlot();
    if (record)
        if (XYMacroRecorderInterface* recorder = activeMacroRecorder())
            recorder->recordCommand("ZOOMLOCKOFF", "SHOW", redraw);
}

void XYData::writeFrameViews(FileAbstract& file)
{
    if (!m_activeDataSet)
        return;
    XYPlotStyleInterface* style = xyPlotStyle();
    XYLayoutInterface* layout = xyLayout();
    writeXMLOpenTag(file, XmlViews);
    for (int frame = 1; frame <= m_frameCount; ++frame) {
        writeXMLOpenTag(file, XmlFrame);
        if (style && layout && style->activateFrame(frame)) {
            writeXMLInt(file, XmlFrameNum, frame);
            layout->writeCurrentFrameAxisStyle(file);
        }
        writeXMLCloseTag(file, XmlFrame);
    }
    writeXMLCloseTag(file, XmlViews);
}

bool XYData::readFrameViews(XMLFile& file)
{
    XmlSectionReader reader(file);
    XYPlotStyleInterface* style = xyPlotStyle();
    XYLayoutInterface* layout = xyLayout();
    int element = 0;
    bool applies = false;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlAxisStyle) {
                if (layout) {
                    ZQAppLock lock;
                    if (!layout->readAxisStyle(file, applies))
                        return false;
                } else if (!reader.skipElement()) {
                    return false;
                }
                applies = false;
                element = 0;
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlViews)
                return true;
            element = 0;
            break;
        case XmlSectionReader::Text:
            if (element == XmlFrameNum) {
                ZQAppLock lock;
                applies = style && style->activateFrame(xytext::toInt(reader.text())) &&
                          VexUtilFrameGetPlotType() == PlotType_XYLine;
            }
            break;
        }
    }
}

// ---- recording the setup of the plot kinds -------------------------------------------------

void XYData::recordEntityAttribute(int position) const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet || position <= 0 || position > m_activeDataSet->getWorkingEntityCount())
        return;
    if (const XYEntity* entity = m_activeDataSet->getSelectedEntity(position)) {
        int level = 0;
        const std::string name = entity->nameAndLevel(level);
        recorder->addParameter("ENTITY", std::vector<std::string>{name, std::to_string(level)});
    }
}

void XYData::recordPlotEntitiesAttribute() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet)
        return;
    std::vector<std::string> keys;
    m_activeDataSet->getPlotEntityPlainKeys(keys);
    if (!keys.empty())
        recorder->addParameter("ENTITIES", keys);
}

void XYData::recordEntityOfPlotKind() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet)
        return;
    switch (currentPlotKind()) {
    case PlotKindXYSubsets:
        if (const XYEntity* entity = m_activeDataSet->getCurrentSubEntity())
            recorder->addParameter("ENTITY", entity->getName());
        break;
    case PlotKindRft: {
        std::vector<std::string> keys;
        m_activeDataSet->getRftSelectionKeys(keys);
        if (!keys.empty())
            recorder->addParameter("ENTITY", keys);
        break;
    }
    case PlotKindCompletionProfiles:
        if (const XYEntity* entity = m_activeDataSet->getCurrentCompletionEntity())
            recorder->addParameter("ENTITY", entity->getName());
        break;
    default:
        break;
    }
}

void XYData::recordXAxisAttribute() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet)
        return;
    const int kind = currentPlotKind();
    if (kind == PlotKindXYVariables || kind == PlotKindXYEntities)
        addText(*recorder, "XAXIS", m_activeDataSet->getWorkingVariableNameAt(m_activeDataSet->getXVariable()));
    else if (kind == PlotKindXYSubsets)
        addText(*recorder, "XAXIS",
                m_activeDataSet->getSubEntityVariableNameAt(m_activeDataSet->getSubEntityXVariable()));
    else if (kind == PlotKindRft) {
        const std::string name = m_activeDataSet->getRftXVariableName();
        addText(*recorder, "XAXIS", &name);
    }
}

void XYData::recordYAxisAttribute() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet)
        return;
    const int kind = currentPlotKind();
    if (kind == PlotKindXYEntities)
        addText(*recorder, "YAXIS", m_activeDataSet->getWorkingVariableNameAt(m_firstVariableIndex));
    else if (kind == PlotKindXYSubsets)
        addText(*recorder, "YAXIS", m_activeDataSet->getSubEntityVariableNameAt(m_firstSubEntityVariableIndex));
    else if (kind == PlotKindRft) {
        const std::string name = m_activeDataSet->getRftYVariableName();
        addText(*recorder, "YAXIS", &name);
    }
}

void XYData::recordYAxesAttributes() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder || !m_activeDataSet)
        return;
    if (m_activeDataSet->getOriginTypeMask() == 0)
        m_activeDataSet->selectOriginTypes(kDefaultOriginMask);
    const ZqIntList& flags = m_activeDataSet->workingVariablePlotFlags();
    for (int axis = 1; axis <= 5; ++axis) {
        std::vector<std::string> names;
        for (int i = 0; i < flags.size(); ++i)
            if (flags.at(i) == axis)
                if (const std::string* name = getPlotItemName(i + 1))
                    names.push_back(*name);
        recorder->addParameter("YAXIS" + std::to_string(axis), names);
    }
}

void XYData::recordXYVariablesSetup() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    recorder->beginCommand("XYVARIABLESSETUP");
    recordEntityAttribute(m_firstEntityIndex);
    recordXAxisAttribute();
    recordYAxesAttributes();
    recorder->flushCommands();
    recorder->recordCommand("PLOTXY", "TYPE", MacroWord{"XYVARIABLES"});
}

void XYData::recordXYEntitiesSetup() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    recorder->beginCommand("XYENTITIESSETUP");
    recordYAxisAttribute();
    recordXAxisAttribute();
    recordPlotEntitiesAttribute();
    const int kind = currentPlotKind();
    if (kind == PlotKindXYEntities || kind == PlotKindXYSubsets)
        recorder->addParameter("SUM_AVERAGE", m_sumAverageMode);
    recorder->flushCommands();
    recorder->recordCommand("PLOTXY", "TYPE", MacroWord{"XYENTITIES"});
}

void XYData::recordXYSubsetsSetup() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    recorder->beginCommand("XYSUBSETSETUP");
    recordXAxisAttribute();
    recordYAxisAttribute();
    recordEntityOfPlotKind();
    const int kind = currentPlotKind();
    if (kind == PlotKindXYEntities || kind == PlotKindXYSubsets)
        recorder->addParameter("SUM_AVERAGE", m_sumAverageMode);
    recorder->flushCommands();
    recorder->recordCommand("PLOTXY", "TYPE", MacroWord{"XYSUBSETS"});
}

void XYData::recordRftSetup() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    recorder->beginCommand("RFTSETUP");
    recordXAxisAttribute();
    recordYAxisAttribute();
    recordEntityOfPlotKind();
    recorder->flushCommands();
    recorder->recordCommand("PLOTXY", "TYPE", MacroWord{"RFT"});
}

void XYData::recordCompletionSetup() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    static const char* const labels[] = {"NONE", "DEPTH", "KPLANE", "NAMEONLY"};
    recorder->beginCommand("COMPLETIONSETUP");
    recordEntityOfPlotKind();
    if (m_activeDataSet)
        recorder->addParameter("TIMES", m_activeDataSet->getCurrentCompletionRow());
    recorder->addParameter("SHOWPERCENTAGES", m_completionShowPercentages);
    if (m_completionLabelKind >= 1 && m_completionLabelKind <= 4)
        recorder->addParameter("COMPLETIONLABEL", MacroWord{labels[m_completionLabelKind - 1]});
    recorder->flushCommands();
    recorder->recordCommand("PLOTXY", "TYPE", MacroWord{"COMPLETIONS"});
}

} // namespace vantrexzq
