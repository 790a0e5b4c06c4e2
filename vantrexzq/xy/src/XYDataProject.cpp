// The XY side of project files: the XYData section with its data sets, user
// groups, RFT overlays, equations and the active store's settings, and the
// CompareXY element.
#include <zqxy/XYData.h>

#include <zqxy/LayoutServices.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYLoaderFactory.h>

#include <zqcorebase/XmlSectionReader.h>

#include <zqdatacore/VdbCaseTypes.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileIOError.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// readDataSet's message after a nesting error (already reported).
const char* const kNestingError = "XML error";

const char* const kDeltaTypeNames[] = {"Vc-Vr", "Vr-Vc", "(Vc-Vr)/Vr", "(Vr-Vc)/Vc", "(Vr-Vc)/Vr"};

std::string caseTypeText(int type)
{
    const std::string name = vdbCaseTypeName(type);
    return name == "#ERROR#" ? std::string() : name;
}

int caseTypeFromText(const std::string& text)
{
    for (int type = 0; type <= 2; ++type)
        if (vdbCaseTypeName(type) == text)
            return type;
    return 0;
}

// Texts holding "|" go through the engine's macro-variable expansion.
std::string expanded(const std::string& text)
{
    if (text.find('|') == std::string::npos)
        return text;
    ZQAppLock lock;
    return expandMacroVariables(text);
}

} // namespace

// ---- writing -----------------------------------------------------------------------------------

void XYData::writeProjectSection(FileAbstract& file)
{
    if (getDataSetCount() == 0)
        return;
    writeXMLOpenTag(file, XmlXYData);
    writeEquationList(file, true);
    writeUserGroups(file);
    if (!m_rftDetails.empty())
        writeRftDetails(file);
    if (XYLayoutInterface* layout = xyLayout())
        layout->writeHistoryMatch(file);
    for (int index = 0; index < getDataSetCount(); ++index)
        if (const Field* store = getDataSetAt(index))
            writeDataSet(file, *store);
    if (m_activeDataSet) {
        writeBubbleData(file);
        writeStampOptions(file);
    }
    writeXMLCloseTag(file, XmlXYData);
}

void XYData::writeDataSet(FileAbstract& file, const Field& store) const
{
    writeXMLOpenTag(file, XmlDataSet);
    writeXMLString(file, XmlXYFile, store.getSourcePath());
    if (store.isVdbSource()) {
        writeXMLString(file, XmlCaseName, store.getSourceName());
        writeXMLString(file, XmlCaseType, caseTypeText(store.getCaseType()));
    }
    writeXMLBool(file, XmlQuickOptions, store.isOriginKindsFiltered());
    writeXMLBool(file, XmlDerivedVars, store.isDerivedVariablesLoaded());
    writeXMLCData(file, XmlDisplayName, store.getFileName().c_str());
    writeXMLBool(file, XmlIsActive, &store == m_activeDataSet);
    if (store.isHistoryDataSet())
        writeXMLBool(file, XmlIsHistoryDataSet, true);
    if (!store.getRftFileName().empty())
        writeXMLString(file, XmlRftFile, store.getRftFileName());
    if (!store.getWafFileName().empty())
        writeXMLString(file, XmlWafFile, store.getWafFileName());
    writeXMLCloseTag(file, XmlDataSet);
}

void XYData::writeUserGroups(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlUserGroups);
    for (const std::string& name : m_userGroupSum)
        writeXMLString(file, XmlSumVar, name);
    for (const std::string& name : m_userGroupAvg)
        writeXMLString(file, XmlAvgVar, name);
    for (const std::string& name : m_userGroupNew)
        writeXMLString(file, XmlSolveVar, name);
    for (const std::string& name : m_userGroupSets)
        writeXMLString(file, XmlSelSet, name);
    writeXMLBool(file, XmlActiveOnly, m_activeOnly);
    writeXMLCloseTag(file, XmlUserGroups);
}

void XYData::writeRftDetails(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlRFT);
    writeXMLBool(file, XmlShow, m_showRftDetails);
    for (std::size_t i = 0; i < m_rftDetails.size(); ++i) {
        writeXMLString(file, XmlEntity, m_rftDetailNames[i]);
        m_rftDetails[i]->writeXML(file);
    }
    writeXMLCloseTag(file, XmlRFT);
}

void XYData::writeCompareSettings(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlCompareXY);
    writeCompareFiles(file);
    writeXMLBool(file, XmlDelta, m_compareOptions.getDelta());
    writeXMLBool(file, XmlShowReference, m_compareOptions.getShowReference());
    writeXMLString(file, XmlCompareLegendLabelsFormat, m_compareOptions.legendToString());
    writeXMLString(file, XmlStyleSet, XYDataSetCompareOptions::styleSetValueWord(m_compareOptions.getStyleSet()));
    const int type = m_compareOptions.getDeltaType();
    writeXMLString(file, XmlDeltaType, type >= 1 && type <= 5 ? kDeltaTypeNames[type - 1] : "");
    writeXMLBool(file, XmlDeltaMagnitude, m_compareOptions.getDeltaMagnitude());
    writeXMLBool(file, XmlNormalize, m_compareOptions.getNormalize());
    writeXMLCloseTag(file, XmlCompareXY);
}

// ---- reading -----------------------------------------------------------------------------------

bool XYData::readDataSet(XMLFile& file, std::string& message)
{
    message.clear();
    XYLoadOptions options = makeLoadOptions("");
    std::string displayName;
    std::string rftFile;
    std::string wafFile;
    bool isActive = false;
    bool isHistory = false;
    XmlSectionReader reader(file);
    int element = 0;
    bool ended = false;
    while (!ended) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            ended = true;
            break;
        case XmlSectionReader::Error:
            message = kNestingError;
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            break;
        case XmlSectionReader::Close:
            ended = reader.id() == XmlDataSet;
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            switch (element) {
            case XmlXYFile:
                options.path = expanded(text);
                break;
            case XmlCaseName:
                options.caseName = expanded(text);
                break;
            case XmlCaseType:
                options.caseType = caseTypeFromText(text);
                break;
            case XmlDerivedVars:
                options.loadDerivedVariables = parseXMLBool(text);
                break;
            case XmlQuickOptions:
                options.quickLoad = parseXMLBool(text);
                break;
            case XmlDisplayName:
                displayName = expanded(text);
                break;
            case XmlRftFile:
                rftFile = expanded(text);
                break;
            case XmlWafFile:
                wafFile = expanded(text);
                break;
            case XmlIsActive:
                isActive = parseXMLBool(text);
                break;
            case XmlIsHistoryDataSet:
                isHistory = parseXMLBool(text);
                break;
            default:
                break;
            }
            break;
        }
        }
    }
    // Without a file there is nothing to load: neither loaded nor failed.
    if (options.path.empty())
        return false;
    // A file of no known kind, and one that gives no data set, is a failure
    // to report, not a data set loaded.
    const int kind = XYLoaderAbstractFactory::getFileKind(options.path);
    if (kind == XYKindNotRecognised) {
        message = options.path + ": Unsupported or unrecognized file type.";
        return false;
    }
    Field* store = nullptr;
    try {
        if (isHistory) {
            store = createHistoryDataSet(kind, options);
        } else {
            options.loadCompanions = false;
            store = createDataSet(kind, options, nullptr);
            if (store) {
                attachRftCompanion(rftFile, store);
                attachWafCompanion(wafFile, store);
            }
        }
    } catch (const FileIOError& error) {
        message = options.path + ": " + error.what();
        return false;
    }
    if (!store) {
        message = options.path + ": no data were read.";
        return false;
    }
    const int last = getDataSetCount() - 1;
    if (!displayName.empty())
        setDisplayName(last, displayName);
    if (isActive)
        setActiveDataSet(last);
    return true;
}

bool XYData::readProjectSection(XMLFile& file)
{
    XmlSectionReader reader(file);
    int loaded = 0;
    int failed = 0;
    std::string failures;
    bool ended = false;
    while (!ended) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            ended = true;
            break;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Close:
            ended = reader.id() == XmlXYData;
            break;
        case XmlSectionReader::Text:
            break;
        case XmlSectionReader::Open: {
            bool ok = true;
            switch (reader.id()) {
            case XmlDataSet: {
                std::string message;
                if (readDataSet(file, message)) {
                    ++loaded;
                } else if (message == kNestingError) {
                    return false;
                } else if (!message.empty() && ++failed <= 3) {
                    failures += "\n" + message + "\n";
                }
                break;
            }
            case XmlUserGroups:
                ok = readUserGroups(file);
                break;
            case XmlRFT:
                ok = readRftDetails(file);
                break;
            case XmlEquationList:
                ok = readEquationList(file);
                break;
            case XmlHistoryMatch:
                if (XYLayoutInterface* layout = xyLayout())
                    ok = layout->readHistoryMatch(file);
                else
                    ok = reader.skipElement();
                break;
            case XmlBubbleData:
                ok = loaded > 0 ? readBubbleData(file) : reader.skipElement();
                break;
            case XmlStampOptions:
                ok = loaded > 0 ? readStampOptions(file) : reader.skipElement();
                break;
            default:
                break;
            }
            if (!ok)
                return false;
            break;
        }
        }
    }
    if (loaded == 0 && failed > 0) {
        showMessageBox("No XY data from any of the following file(s) could be read. Bubble, stamp, and XY "
                       "equation data will be ignored. Check file permissions or missing files.\n%s",
                       MessageWarning, failures);
        clearEquations();
    } else if (!failures.empty()) {
        showMessageBox("The following data file(s) could not be read. They may be missing or contain invalid "
                       "data.\n%s",
                       MessageWarning, failures);
    }
    return true;
}

bool XYData::readUserGroups(XMLFile& file)
{
    m_userGroupSum.clear();
    m_userGroupAvg.clear();
    m_userGroupNew.clear();
    m_userGroupSets.clear();
    m_activeOnly = true;
    XmlSectionReader reader(file);
    int element = 0;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlUserGroups)
                return true;
            element = 0;
            break;
        case XmlSectionReader::Text:
            if (element == XmlSumVar)
                m_userGroupSum.push_back(reader.text());
            else if (element == XmlAvgVar)
                m_userGroupAvg.push_back(reader.text());
            else if (element == XmlSolveVar)
                m_userGroupNew.push_back(reader.text());
            else if (element == XmlSelSet)
                m_userGroupSets.push_back(reader.text());
            else if (element == XmlActiveOnly)
                m_activeOnly = parseXMLBool(reader.text());
            break;
        }
    }
}

bool XYData::readRftDetails(XMLFile& file)
{
    clearRftDetails();
    XmlSectionReader reader(file);
    RftDetails* current = nullptr;
    int element = 0;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlDetails) {
                if (!(current ? current->readXML(file) : reader.skipElement()))
                    return false;
                element = 0;
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlRFT)
                return true;
            element = 0;
            break;
        case XmlSectionReader::Text:
            if (element == XmlEntity)
                current = findOrAddRftDetails(reader.text());
            else if (element == XmlShow)
                m_showRftDetails = parseXMLBool(reader.text());
            break;
        }
    }
}

bool XYData::readCompareSettings(XMLFile& file)
{
    XmlSectionReader reader(file);
    int element = 0;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlCompareFiles) {
                if (!readCompareFiles(file))
                    return false;
                m_comparedIndices.clear();
                element = 0;
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlCompareXY)
                return true;
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            switch (element) {
            case XmlDelta:
                m_compareOptions.setDelta(parseXMLBool(text));
                break;
            case XmlShowReference:
                m_compareOptions.setShowReference(parseXMLBool(text));
                break;
            case XmlDeltaMagnitude:
                m_compareOptions.setDeltaMagnitude(parseXMLBool(text));
                break;
            case XmlNormalize:
                m_compareOptions.setNormalize(parseXMLBool(text));
                break;
            case XmlStyleSet:
                m_compareOptions.setStyleSet(text == "CYCLE" ? 1 : text == "REPEAT" ? 2 : 0);
                break;
            case XmlDeltaType: {
                int value = 0;
                for (int type = 1; type <= 5; ++type)
                    if (text == kDeltaTypeNames[type - 1])
                        value = type;
                m_compareOptions.setDeltaType(value);
                break;
            }
            case XmlLegend:
                if (text == "NAMEONLY")
                    m_compareOptions.legend().setLegendStyle(1);
                else if (text == "NAMEPLUS")
                    m_compareOptions.legend().setLegendStyle(2);
                else if (text == "NONE")
                    m_compareOptions.legend().setLegendStyle(3);
                break;
            case XmlCompareLegendLabelsFormat:
                m_compareOptions.legendFromString(text);
                break;
            default:
                break;
            }
            break;
        }
        }
    }
}

// ---- RFT overlays -------------------------------------------------------------------------------

RftDetails* XYData::findOrAddRftDetails(const std::string& wellName)
{
    const auto found = std::find(m_rftDetailNames.begin(), m_rftDetailNames.end(), wellName);
    if (found != m_rftDetailNames.end())
        return m_rftDetails[static_cast<std::size_t>(found - m_rftDetailNames.begin())].get();
    m_rftDetailNames.push_back(wellName);
    m_rftDetails.push_back(std::make_unique<RftDetails>());
    return m_rftDetails.back().get();
}

RftDetails* XYData::getCurrentRftDetails()
{
    if (!m_activeDataSet)
        return nullptr;
    const int current = m_activeDataSet->getCurrentRftEntityIndex();
    if (current < 1 || current > m_activeDataSet->getRftEntityCount())
        return nullptr;
    return findOrAddRftDetails(m_activeDataSet->getRftEntityName(current));
}

void XYData::drawRftDetails(const std::string& wellName)
{
    if (!m_showRftDetails)
        return;
    RftDetails* details = findOrAddRftDetails(wellName);
    XYPlotStyleInterface* style = xyPlotStyle();
    ZQAppLock lock;
    if (!style || !style->activateFrame(1))
        return;
    details->createTexts();
    details->createBands();
}

// ---- the active store's elements -----------------------------------------------------------------

void XYData::writeBubbleData(FileAbstract& file) const
{
    if (m_activeDataSet)
        m_activeDataSet->writeBubbleData(file);
}

bool XYData::readBubbleData(XMLFile& file)
{
    if (m_activeDataSet)
        return m_activeDataSet->readBubbleData(file);
    Field settings(this);
    return settings.readBubbleData(file);
}

void XYData::writeStampOptions(FileAbstract& file) const
{
    if (m_activeDataSet)
        m_activeDataSet->writeStampOptions(file);
}

bool XYData::readStampOptions(XMLFile& file)
{
    if (m_activeDataSet)
        return m_activeDataSet->readStampOptions(file);
    Field settings(this);
    return settings.readStampOptions(file);
}

void XYData::writeXYPlot(FileAbstract& file) const
{
    if (m_activeDataSet)
        m_activeDataSet->writeXYPlot(file);
}

void XYData::writeXYFilter(FileAbstract& file) const
{
    if (m_activeDataSet)
        m_activeDataSet->writeXYFilter(file);
}

bool XYData::readXYFilter(XMLFile& file)
{
    return m_activeDataSet && m_activeDataSet->readXYFilter(file);
}

bool XYData::readXYPlot(XMLFile& file)
{
    return m_activeDataSet && m_activeDataSet->readXYPlot(file);
}

} // namespace vantrexzq
