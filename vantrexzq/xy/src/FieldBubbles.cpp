// The bubble settings of a store and the BubbleData element that saves them
// with the bubble options of the plot style options and the delta choices of
// the manager.
#include <zqxy/Field.h>

#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include "TextFormat.h"
#include <zqcorebase/XmlSectionReader.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>

namespace vantrexzq {

namespace {

bool validBubble(int n)
{
    return n >= 1 && n <= 8;
}

// The number of leading axis variables of the WELLS collection.
int axisCount(const Collection& wells)
{
    return wells.isVariableFlagged(1) ? 2 : 1;
}

} // namespace

int Field::getBubbleVariable(int n) const
{
    return validBubble(n) ? m_bubbleVariables[n - 1] : 0;
}

int Field::getBubbleColumn(int n) const
{
    const Collection* wells = findCollection(OriginWells);
    if (!wells || !validBubble(n))
        return 0;
    const int d = axisCount(*wells);
    return std::min(m_bubbleVariables[n - 1] - d, wells->getNamedVariableCount() - d);
}

std::string Field::getBubbleVariableName(int n) const
{
    const Collection* wells = findCollection(OriginWells);
    if (!wells || !validBubble(n))
        return "";
    return wells->getVariableNameAt(m_bubbleVariables[n - 1]);
}

void Field::setBubbleVariable(int n, const std::string& name)
{
    if (!validBubble(n))
        return;
    const Collection* wells = findCollection(OriginWells);
    if (!wells || name.empty()) {
        m_bubbleVariables[n - 1] = 0;
        return;
    }
    m_bubbleVariables[n - 1] = std::max(wells->findVariableOrAlias(name), axisCount(*wells));
}

double Field::getBubbleScale(int n) const
{
    return validBubble(n) ? m_bubbleScales[n - 1] : 1.0;
}

void Field::setBubbleScale(int n, double scale)
{
    if (validBubble(n))
        m_bubbleScales[n - 1] = scale;
}

void Field::writeBubbleData(FileAbstract& file) const
{
    const XYPlotStyleInterface* style = xyPlotStyle();
    if (!findCollection(OriginWells) || !style)
        return;
    writeXMLOpenTag(file, XmlBubbleData);
    for (int n = 1; n <= 8; ++n) {
        writeXMLInt(file, XmlBubbleNumber, n);
        writeXMLString(file, XmlVariable, getBubbleVariableName(n));
        writeXMLDouble(file, XmlScale, m_bubbleScales[n - 1], -1);
        writeXMLInt(file, XmlColor, style->option(OptionBubbleColorFirst + n - 1));
        writeXMLBool(file, XmlSize, style->option(OptionBubbleSizeFlagFirst + n - 1) != 0);
        writeXMLBool(file, XmlShow, style->option(OptionBubbleBlockFirst + n - 1) != 0);
    }
    writeXMLOpenTag(file, XmlDelta);
    writeXMLDouble(file, XmlDeltaMax, m_deltaMax, -1);
    writeXMLBool(file, XmlShow, m_manager && m_manager->getShowDelta());
    writeXMLBool(file, XmlNormalize, m_manager ? m_manager->getNormalizeDelta() : true);
    writeXMLInt(file, XmlFile, m_manager ? m_manager->getDeltaReferenceIndex() : -1);
    writeXMLCloseTag(file, XmlDelta);
    writeXMLOpenTag(file, XmlLabel);
    writeXMLBool(file, XmlShow, style->option(OptionBubbleLabelShow) != 0);
    writeXMLBool(file, XmlVariable, style->option(OptionBubbleLabelVariable) != 0);
    const int colors = style->colorNameCount();
    writeXMLString(file, XmlColor,
                   colors == 0 ? std::string("ERROR")
                               : style->colorName(std::clamp(style->option(OptionBubbleLabelColor), 1, colors)));
    writeXMLString(file, XmlFont, style->fontNameAt(style->option(OptionBubbleLabelFont) - 1));
    writeXMLInt(file, XmlUnits, std::clamp(style->option(OptionBubbleLabelUnits), 1, 3));
    writeXMLDouble(file, XmlSize, style->option(OptionBubbleLabelSize) * 0.01, -1);
    writeXMLCloseTag(file, XmlLabel);
    writeXMLOpenTag(file, XmlBubbleStyles);
    writeXMLInt(file, XmlSize, std::clamp(style->option(OptionBubbleSize), 1, 20));
    writeXMLInt(file, XmlUnits, std::clamp(style->option(OptionBubbleUnits), 1, 2));
    writeXMLInt(file, XmlScale, style->option(OptionBubbleSizeMeasure));
    writeXMLBool(file, XmlRange, style->option(OptionBubbleRange) != 0);
    writeXMLInt(file, XmlMode, style->option(OptionBubbleMode) != 0 ? 1 : 0);
    writeXMLCloseTag(file, XmlBubbleStyles);
    writeXMLCloseTag(file, XmlBubbleData);
}

bool Field::readBubbleData(XMLFile& file)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    XmlSectionReader reader(file);
    int bubble = 0;
    int group = 0;
    int element = 0;
    auto store = [style](int option, int value, int flag) {
        if (!style)
            return;
        style->storeOption(option, value);
        style->markChanged(flag);
    };
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlDelta || element == XmlLabel || element == XmlBubbleStyles) {
                group = element;
                bubble = 0;
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlBubbleData)
                return true;
            if (reader.id() == group)
                group = 0;
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            const int value = xytext::toInt(text);
            const double number = xytext::toDouble(text);
            const bool flag = parseXMLBool(text);
            if (element == XmlBubbleNumber) {
                bubble = validBubble(value) ? value : 0;
            } else if (group == 0 && bubble != 0) {
                if (element == XmlVariable)
                    setBubbleVariable(bubble, text);
                else if (element == XmlScale)
                    m_bubbleScales[bubble - 1] = number <= 0.0 ? 1.0 : number;
                else if (element == XmlColor)
                    store(OptionBubbleColorFirst + bubble - 1, value, ChangeBubbleColors);
                else if (element == XmlSize)
                    store(OptionBubbleSizeFlagFirst + bubble - 1, flag ? 1 : 0, ChangeWellsAndBubbles);
                else if (element == XmlShow)
                    store(OptionBubbleBlockFirst + bubble - 1, flag ? 1 : 0, ChangeWellsAndBubbles);
            } else if (group == XmlDelta) {
                if (element == XmlDeltaMax) {
                    m_deltaMax = number;
                } else if (element == XmlShow && m_manager) {
                    m_manager->setShowDelta(flag);
                } else if (element == XmlNormalize && m_manager) {
                    m_manager->setNormalizeDelta(flag);
                } else if (element == XmlFile && m_manager) {
                    m_manager->setDeltaReferenceIndex(value);
                }
            } else if (group == XmlLabel && style) {
                if (element == XmlShow) {
                    store(OptionBubbleLabelShow, flag ? 1 : 0, ChangeWellsAndBubbles);
                } else if (element == XmlVariable) {
                    store(OptionBubbleLabelVariable, flag ? 1 : 0, ChangeWellsAndBubbles);
                } else if (element == XmlColor) {
                    store(OptionBubbleLabelColor, style->findColorIndex(text), ChangeWellsAndBubbles);
                } else if (element == XmlFont) {
                    store(OptionBubbleLabelFont, 1 + std::max(style->fontPosition(text), 0), ChangeWellsAndBubbles);
                } else if (element == XmlUnits) {
                    style->setOption(OptionBubbleLabelUnits, value);
                } else if (element == XmlSize) {
                    const double size = style->option(OptionBubbleLabelUnits) == 3 ? std::clamp(number, 5.0, 40.0)
                                                                                : std::clamp(number, 0.1, 8.0);
                    store(OptionBubbleLabelSize, static_cast<int>(size * 100.0 + 0.000005), ChangeWellsAndBubbles);
                }
            } else if (group == XmlBubbleStyles && style) {
                if (element == XmlSize)
                    store(OptionBubbleSize, std::min(value <= 0 ? 1 : value, 20), ChangeWellsAndBubbles);
                else if (element == XmlUnits)
                    store(OptionBubbleUnits, value >= 3 ? 2 : (value <= 0 ? 1 : value), ChangeWellsAndBubbles);
                else if (element == XmlScale)
                    store(OptionBubbleSizeMeasure, value != 0 ? 1 : 0, ChangeWellsAndBubbles);
                else if (element == XmlRange)
                    store(OptionBubbleRange, flag ? 1 : 0, ChangeWellsAndBubbles);
                else if (element == XmlMode)
                    store(OptionBubbleMode, value != 0 ? 1 : 0, ChangeWellsAndBubbles);
            }
            break;
        }
        }
    }
}

bool Field::saveBubbleFile(const std::string& path) const
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return false;
    writeXMLHeader(file);
    writeBubbleData(file);
    return file.commit();
}

bool Field::loadBubbleFile(const std::string& path)
{
    XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return true;
    XmlSectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return file.finishReading();
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            if (reader.id() == XmlBubbleData && !readBubbleData(file))
                return false;
            break;
        default:
            break;
        }
    }
}

} // namespace vantrexzq
