// The custom XY plot definitions: editing, the custom plot file and the
// project section.
#include <zqplot/CustomOptions.h>

#include "PlotOptionsAccess.h"
#include <zqplotoptions/PlotXml.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int kFileVersion = 3080;

} // namespace

CustomOptions& CustomOptions::getInstance()
{
    static CustomOptions instance;
    return instance;
}

CustomOptions::CustomOptions() = default;
CustomOptions::~CustomOptions() = default;

void CustomOptions::clearDefinitions()
{
    definitions.fill(CustomPlotDefinition());
}

void CustomOptions::setSlot(CustomPlotDefinition& target, int slot, const std::string& name, int axis)
{
    if (slot == 0)
        target.xName = name;
    else if (slot >= 1 && slot <= kYSlotCount)
        target.y[static_cast<std::size_t>(slot - 1)] = {name, axis};
}

CustomPlotDefinition& CustomOptions::definition(int n)
{
    return definitions[static_cast<std::size_t>(std::clamp(n, 1, kDefinitionCount) - 1)];
}

const CustomPlotDefinition& CustomOptions::definition(int n) const
{
    return definitions[static_cast<std::size_t>(std::clamp(n, 1, kDefinitionCount) - 1)];
}

void CustomOptions::setCount(int n)
{
    count = std::clamp(n, 0, kDefinitionCount);
    current = std::min(current, count);
    modified = true;
}

void CustomOptions::setXVariable(int n, int variableNumber)
{
    definition(n).xName = plotoptions::variableLongName(variableNumber);
    modified = true;
}

std::string CustomOptions::currentXName() const
{
    return currentDefinition().xName;
}

void CustomOptions::setYVariables(int n, int axis, const std::vector<int>& variableNumbers)
{
    CustomPlotDefinition& target = definition(n);
    for (auto& slot : target.y)
        if (slot.axis == axis)
            slot.name.clear();
    std::size_t next = 0;
    for (auto& slot : target.y)
        if (slot.name.empty() && next < variableNumbers.size()) {
            slot.name = plotoptions::variableLongName(variableNumbers[next++]);
            slot.axis = axis;
        }
    if (variableNumbers.size() > static_cast<std::size_t>(kYSlotCount))
        showMessageBox("WARNING:  Only the first 10 Y-axis variables will be saved", MessageInformation);
    modified = true;
}

int CustomOptions::countOnAxis(int axis) const
{
    const CustomPlotDefinition& target = currentDefinition();
    return static_cast<int>(
        std::count_if(target.y.begin(), target.y.end(), [axis](const auto& slot) { return slot.axis == axis; }));
}

int CustomOptions::countYVariables() const
{
    const CustomPlotDefinition& target = currentDefinition();
    return static_cast<int>(
        std::count_if(target.y.begin(), target.y.end(), [](const auto& slot) { return !slot.name.empty(); }));
}

std::string CustomOptions::variable(int slot, int& axis) const
{
    const CustomPlotDefinition& target = currentDefinition();
    std::string name;
    axis = 0;
    if (slot == 0) {
        name = target.xName;
        axis = name.empty() ? 0 : 1;
    } else if (slot >= 1 && slot <= kYSlotCount) {
        name = target.y[static_cast<std::size_t>(slot - 1)].name;
        axis = name.empty() ? 0 : target.y[static_cast<std::size_t>(slot - 1)].axis;
    }
    return name;
}

std::string CustomOptions::sourceDescription() const
{
    if (source == FromProject)
        return "From project file";
    if (source == FromFile && !fileName.empty())
        return fileNameOf(fileName);
    return "Factory defaults";
}

void CustomOptions::rememberFile(ApplicationOptions& options) const
{
    if (!fileName.empty() && source == FromFile) {
        splitPath(fileName, options.m_mru_options_path, options.m_mru_custom_fname);
        if (useAsDefault)
            options.m_mru_default_custom = fileName;
    }
}

void CustomOptions::resetToDefaults()
{
    const std::string& path = ApplicationOptions::getInstance().m_mru_default_custom;
    if (!path.empty() && FileAbstract::fileExists(path) && load(path) == 0) {
        useAsDefault = true;
        return;
    }
    source = FactoryDefaults;
    count = 2;
    current = 1;
    clearDefinitions();
    const int variables = plotoptions::variableCount();
    for (int k = 1; k <= kDefinitionCount; ++k) {
        CustomPlotDefinition& target = definition(k);
        target.xName = "TIME";
        target.y[0] = {k - 1 >= 1 && k - 1 <= variables ? plotoptions::variableLongName(k - 1) : "", 1};
    }
}

// ---- files --------------------------------------------------------------------------

int CustomOptions::load(const std::string& path)
{
    const std::string extension = fileExtensionUpper(path, true);
    const bool project = extension.find("ZQPRJ") != std::string::npos;
    int status = 5;
    if (project || extension.find("ZQCX") != std::string::npos)
        status = loadXml(path);
    else if (extension == ".ZQC")
        status = loadOlderFile(path);
    if (status != 0)
        return status;
    modified = false;
    if (project) {
        source = FromProject;
        fileName.clear();
    } else {
        source = FromFile;
        fileName = path;
    }
    return 0;
}

int CustomOptions::loadXml(const std::string& path)
{
    XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return 1;
    XmlSectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            if (!file.elementStack.empty()) {
                file.reportLineError();
                return 2;
            }
            return 0;
        case XmlSectionReader::Error:
            return 2;
        case XmlSectionReader::Open:
            if (reader.id() == XmlCustomOptions && !readXML(file))
                return 2;
            break;
        default:
            break;
        }
    }
}

int CustomOptions::save(const std::string& path)
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return 1;
    writeXMLHeader(file);
    writeXML(file);
    if (!file.commit())
        return 1;
    modified = false;
    source = FromFile;
    fileName = path;
    return 0;
}

void CustomOptions::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlCustomOptions);
    writeXMLInt(file, XmlVersion, kFileVersion);
    for (int n = 1; n <= count; ++n) {
        const CustomPlotDefinition& target = definition(n);
        writeXMLOpenTag(file, XmlFrame);
        if (!target.xName.empty())
            writeXMLString(file, XmlXVar, target.xName);
        int lastAxis = 0;
        for (const auto& slot : target.y) {
            if (slot.name.empty())
                continue;
            if (slot.axis != lastAxis) {
                writeXMLInt(file, XmlYAxis, slot.axis);
                lastAxis = slot.axis;
            }
            writeXMLString(file, XmlYVar, slot.name);
        }
        writeXMLCloseTag(file, XmlFrame);
    }
    writeXMLCloseTag(file, XmlCustomOptions);
}

bool CustomOptions::readXML(XMLFile& file)
{
    clearDefinitions();
    count = 0;
    current = 0;
    fileName.clear();
    source = FromProject;
    useAsDefault = false;
    CustomPlotDefinition* target = nullptr;
    int axis = 1;
    int slot = 0;
    XmlSectionHandlers handlers;
    handlers.open = [&](int id) {
        if (id == XmlFrame) {
            axis = 1;
            slot = 0;
            if (count < kDefinitionCount) {
                ++count;
                ++current;
            }
            target = &definition(current);
        }
        return true;
    };
    handlers.text = [&](const std::string& text, int element) {
        const std::string word = plotxml::upperTrimmed(text);
        if (word.empty() || !target)
            return;
        if (element == XmlYAxis)
            axis = std::clamp(plotxml::leadingInt(word), 1, 5);
        else if (element == XmlXVar)
            target->xName = word;
        else if (element == XmlYVar && slot < kYSlotCount)
            setSlot(*target, ++slot, word, axis);
    };
    return readXmlSection(file, XmlCustomOptions, handlers);
}

// ---- older files ------------------------------------------------------------------------

int CustomOptions::loadOlderFile(const std::string& path)
{
    FileAbstract text;
    if (!text.open(path, "r"))
        return 1;
    current = 1;
    clearDefinitions();
    std::string first;
    if (text.readLineText(first) && plotxml::upperTrimmed(first).find("VERSION") != std::string::npos) {
        readKeywordText(text);
        return 0;
    }
    text.close();
    const int status = readBinary(path);
    if (status != 0)
        return status;
    // The file is kept beside as ".bak" and written again in the XML form.
    const std::string backup = path + ".bak";
    std::remove(backup.c_str());
    if (std::rename(path.c_str(), backup.c_str()) != 0)
        return 1;
    return save(path);
}

bool CustomOptions::readKeywordText(FileAbstract& file)
{
    CustomPlotDefinition* target = nullptr;
    int slot = 0;
    int axis = 0;
    std::string line;
    while (file.readLineText(line)) {
        if (line.size() > 1023)
            line.resize(1023);
        const std::string word = plotxml::upperTrimmed(line);
        const std::size_t equals = word.find('=');
        const std::string value = equals == std::string::npos ? std::string() : plotxml::trimmed(word.substr(equals + 1));
        if (word.find("TOTAL_FRAMES") != std::string::npos) {
            count = std::clamp(plotxml::leadingInt(value), 0, kDefinitionCount);
        } else if (word.find("FRAME") != std::string::npos) {
            const int n = plotxml::leadingInt(value);
            target = n >= 1 && n <= kDefinitionCount ? &definition(n) : nullptr;
            slot = 0;
        } else if (word.find("X_VARIABLE") != std::string::npos) {
            if (target && slot <= kYSlotCount)
                setSlot(*target, slot++, value, 1);
        } else if (word.find("AXES") != std::string::npos) {
            axis = plotxml::leadingInt(value);
        } else if (word.find("Y_VARIABLE") != std::string::npos) {
            if (target && slot <= kYSlotCount)
                setSlot(*target, slot++, value, axis);
        }
    }
    return true;
}

int CustomOptions::readBinary(const std::string& path)
{
    constexpr int kMagic = 3078;
    constexpr std::size_t kWords = 2 + kDefinitionCount * 11 * 2;
    FileAbstract file;
    if (!file.open(path, "rb"))
        return 1;
    if (!file.fitsInRemaining(static_cast<std::int64_t>(kWords), 4))
        return 2;
    std::vector<std::int32_t> words(kWords);
    for (int order : {nativeByteOrderCode(), nativeByteOrderCode() == 2 ? 3 : 2}) {
        file.rewind();
        file.setByteOrder(order);
        if (!file.readInt32Array(words.data(), words.size()))
            return 2;
        if (words[0] == kMagic)
            break;
    }
    if (words[0] != kMagic)
        return 2;
    count = std::clamp(words[1], 0, kDefinitionCount);
    std::size_t at = 2;
    for (int n = 1; n <= kDefinitionCount; ++n)
        for (int slot = 0; slot <= kYSlotCount; ++slot, at += 2) {
            // The slot's code is a number of the plot style options'
            // variable table; 0 leaves the slot empty.
            const int code = words[at];
            const std::string name = code >= 1 ? plotoptions::variableLongName(code) : std::string();
            setSlot(definition(n), slot, name, name.empty() ? 0 : words[at + 1]);
        }
    return 0;
}

// ---- service ----------------------------------------------------------------------------

bool CustomOptionsService::defaultsAltered() const
{
    return m_options.isModified() && m_options.getSource() != CustomOptions::FromProject;
}

void CustomOptionsService::saveDefaults()
{
    if (const std::string* name = m_options.getFileName())
        m_options.save(*name);
}

} // namespace vantrexzq
