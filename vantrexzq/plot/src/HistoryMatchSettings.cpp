// The settings of the history-match comparison and their XML element.
#include <zqplot/HistoryMatchPlots.h>

#include <zqplotoptions/PlotXml.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>

namespace vantrexzq {

HistoryMatchPlots::HistoryMatchPlots(TimeDateAxisManager& timeAxes) : m_timeAxes(timeAxes) {}

HistoryMatchPlots::~HistoryMatchPlots() = default;

void HistoryMatchPlots::reset()
{
    filterZeroObserved = true;
    useWeights = false;
    minLimit = 0.0;
    maxLimit = kLimitMaximum;
    compareDate = 0.0;
    deviationBands.clear();
}

void HistoryMatchPlots::setMinLimit(double value)
{
    minLimit = std::clamp(value, 0.0, kLimitMaximum);
}

void HistoryMatchPlots::setMaxLimit(double value)
{
    maxLimit = std::clamp(value, 0.0, kLimitMaximum);
}

void HistoryMatchPlots::setSelectedBand(double value)
{
    if (!yVariable.empty())
        deviationBands[yVariable] = std::clamp(value, 0.0, kBandMaximum);
}

double HistoryMatchPlots::getDeviationBand()
{
    if (yVariable.empty())
        return 0.0;
    return deviationBands.try_emplace(yVariable, 0.0).first->second;
}

void HistoryMatchPlots::clearResults()
{
    matchPercents.clear();
    deviationSpreads.clear();
}

void HistoryMatchPlots::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlHistoryMatch);
    for (const auto& [name, width] : deviationBands) {
        writeXMLOpenTag(file, XmlRange);
        writeXMLString(file, XmlVariable, name);
        writeXMLDouble(file, XmlWidth, width, -1);
        writeXMLCloseTag(file, XmlRange);
    }
    writeXMLString(file, XmlXVar, xVariable);
    writeXMLString(file, XmlYVar, yVariable);
    writeXMLBool(file, XmlFilter, filterZeroObserved);
    writeXMLDouble(file, XmlMin, minLimit, -1);
    writeXMLDouble(file, XmlMax, maxLimit, -1);
    writeXMLCloseTag(file, XmlHistoryMatch);
}

bool HistoryMatchPlots::readXML(XMLFile& file)
{
    std::string pendingName;
    double pendingBand = 0.0;
    bool inRange = false;
    XmlSectionHandlers handlers;
    handlers.open = [&](int id) {
        if (id == XmlRange) {
            pendingName.clear();
            pendingBand = 0.0;
            inRange = true;
        }
        return true;
    };
    handlers.close = [&](int id) {
        if (id != XmlRange)
            return;
        if (!pendingName.empty())
            deviationBands[pendingName] = std::clamp(pendingBand, 0.0, kBandMaximum);
        inRange = false;
    };
    handlers.text = [&](const std::string& text, int element) {
        const std::string word = plotxml::upperTrimmed(text);
        if (word.empty())
            return;
        switch (element) {
        case XmlXVar:
            xVariable = word;
            break;
        case XmlYVar:
            yVariable = word;
            break;
        case XmlMin:
            // Held like the setter holds it.
            setMinLimit(plotxml::leadingDouble(word));
            break;
        case XmlMax:
            setMaxLimit(plotxml::leadingDouble(word));
            break;
        case XmlFilter:
            filterZeroObserved = parseXMLBool(word);
            break;
        case XmlVariable:
            if (inRange)
                pendingName = word;
            break;
        case XmlWidth:
            if (inRange)
                pendingBand = plotxml::leadingDouble(word);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlHistoryMatch, handlers);
}

} // namespace vantrexzq
