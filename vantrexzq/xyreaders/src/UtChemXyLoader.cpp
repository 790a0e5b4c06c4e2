#include <zqxyreaders/UtChemXyLoader.h>

#include <zqxyreaders/UtChemLineParsers.h>

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantrexzq {

namespace {

constexpr int kPerWellblock = 2;

struct Header {
    std::string well;
    std::vector<std::string> names;
    std::vector<std::string> units;
    std::vector<int> flags;
    int count = 0;
};

// The header up to the variable count line; false with the message.
bool readHeader(FileAscii& file, const std::string& path, Header& header, std::string& message)
{
    std::string line;
    bool inList = false;
    bool wellTaken = false;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const long long limit = error ? 0 : static_cast<long long>(size);
    long long columns = 0;
    while (file.readLine(line, "")) {
        if (isVariableCountLine(line)) {
            header.count = valueAfterEquals(line);
            break;
        }
        if (!inList) {
            int number = 0;
            std::string name;
            if (!wellTaken && parseWellHistoryLine(line, number, name)) {
                header.well = xyreaders::trimmedText(std::to_string(number) + ":" + name);
                wellTaken = true;
            }
            inList = isVariableListStart(line);
            continue;
        }
        std::vector<std::string> entries;
        std::vector<std::string> units;
        const int count = parseVariableLine(line, entries);
        // Every column needs at least a character of each row: a count
        // beyond the file cannot be right.
        columns += std::max(count, 0);
        if (columns > limit)
            break;
        splitVariableUnits(entries, units);
        int flag = -1;
        expandVariableNames(count, entries, units, flag);
        for (std::size_t n = 0; n < entries.size(); ++n) {
            header.names.push_back(entries[n]);
            header.units.push_back(units[n]);
            header.flags.push_back(flag);
        }
    }
    if (header.names.empty()) {
        message = "Variable list could not be found in:\n" + path + "\n";
        return false;
    }
    if (header.count != static_cast<int>(header.names.size())) {
        message = "Variable count doesn't match the number of variables found in:\n" + path + "\n";
        return false;
    }
    return true;
}

bool readTimeSteps(FileAscii& file, const std::string& path, int count, std::vector<std::vector<double>>& rows,
                   std::string& message)
{
    std::vector<double> values;
    for (;;) {
        const int firstLine = file.getLineCount();
        if (file.readDoubles(values, count)) {
            rows.push_back(values);
            continue;
        }
        if (!values.empty()) {
            message = "Unexpected number of variable values for the timestep starting on line " +
                      std::to_string(firstLine + 1) + " in:\n" + path + "\n";
            return false;
        }
        if (rows.empty()) {
            message = "No variable values to load in:\n" + path + "\n";
            return false;
        }
        return true;
    }
}

Collection* getOrCreateCollection(int kind, int steps, int variables, Field& store)
{
    if (Collection* found = store.findCollection(kind))
        return found;
    Collection* free = store.findCollection(0);
    if (!free || !free->initialize(kind, 1, std::max(steps, 1), std::max(variables, 1)))
        return nullptr;
    return free;
}

void copyColumn(int variable, std::size_t column, const std::vector<std::vector<double>>& rows, XYEntity& entity)
{
    for (std::size_t t = 0; t < rows.size(); ++t) {
        XYValueRow row = static_cast<int>(t) < entity.rowCount() ? entity.getRowAt(static_cast<int>(t))
                                                                  : entity.appendRow();
        row.setValue(variable, rows[t][column]);
    }
}

void addAxisColumns(const Header& header, const std::vector<std::vector<double>>& rows, Collection& collection,
                    XYEntity& entity)
{
    for (std::size_t column = 0; column < 2; ++column) {
        const int variable = collection.findOrAddVariable(header.names[column]);
        collection.setVariableUnits(variable, header.units[column]);
        for (XYEntity* link = &entity; link; link = isChainedKind(entity.getKind()) ? link->getLink(1) : nullptr)
            copyColumn(variable, column, rows, *link);
        collection.setVariableFlag(variable);
    }
}

} // namespace

UtChemXyLoader::UtChemXyLoader() = default;

UtChemXyLoader::~UtChemXyLoader() = default;

std::string UtChemXyLoader::runNameOf(const std::string& path)
{
    const std::string name = fileNameOf(path);
    if (name != "INPUT")
        return baseNameOf(path);
    FileAscii input;
    std::vector<std::string> lines;
    if (!input.open(path))
        return "";
    input.readLines(lines, 26);
    return lines.size() == 26 ? xyreaders::trimmedText(lines[25]) : std::string();
}

std::vector<std::string> UtChemXyLoader::findHistoryFiles(const std::string& path, const std::string& runName)
{
    std::vector<std::string> files;
    if (path.empty())
        return files;
    const std::string folder = directoryOf(path);
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string extension = fileExtensionUpper(name, true);
        if ((extension.find(".HIST") != std::string::npos || extension.find(".OVERAL") != std::string::npos) &&
            equalsIgnoreCase(baseNameOf(name), runName))
            files.push_back(folder.empty() ? name : folder + "/" + name);
    }
    return files;
}

bool UtChemXyLoader::readFile(const std::string& path, Field& store, std::string& message)
{
    FileAscii file;
    if (!file.open(path)) {
        message = loaderErrorMessage(1);
        return false;
    }
    Header header;
    std::vector<std::vector<double>> rows;
    if (!readHeader(file, path, header, message) || !readTimeSteps(file, path, header.count, rows, message))
        return false;
    if (header.names.size() < 2)
        return false;
    header.names[1] = "TIME";
    header.units[1] = "DAYS";
    const bool wellFile = !header.well.empty();
    const int kind = wellFile ? OriginWells : OriginFields;
    const std::string name = wellFile ? header.well : "FIELD";
    const int steps = static_cast<int>(rows.size());
    Collection* main = getOrCreateCollection(kind, steps, header.count, store);
    Collection* layers = wellFile ? getOrCreateCollection(OriginCompletions, steps, header.count, store) : nullptr;
    if (!main || (wellFile && !layers))
        return false;
    main->findOrAddVariable("TIME");
    if (layers)
        layers->findOrAddVariable("TIME");
    bool added = false;
    XYEntity* entity = main->findOrAddEntity(name, added);
    XYEntity* layerWell = nullptr;
    std::string lastWellblockName;
    int layer = 1;
    for (std::size_t c = 2; c < header.names.size(); ++c) {
        Collection* target = main;
        XYEntity* into = entity;
        // A per-wellblock variable of a file without a well is an ordinary one.
        if (header.flags[c] == kPerWellblock && layers) {
            if (header.names[c] != lastWellblockName) {
                layer = 1;
                lastWellblockName = header.names[c];
            }
            layerWell = layers->findOrAddEntity(name, added);
            into = layerWell->getChainMember(layer++);
            target = layers;
        }
        const int variable = target->findOrAddVariable(header.names[c]);
        target->setVariableUnits(variable, header.units[c]);
        copyColumn(variable, c, rows, *into);
    }
    addAxisColumns(header, rows, *main, *entity);
    if (layerWell)
        addAxisColumns(header, rows, *layers, *layerWell);
    return true;
}

void UtChemXyLoader::load(const XYLoadOptions& options, Field* store)
{
    const std::string runName = runNameOf(options.path);
    const std::vector<std::string> files = findHistoryFiles(options.path, runName);
    if (files.empty())
        throw FileIOError(1);
    store->initialize(3);
    int read = 0;
    std::string message;
    for (const std::string& file : files) {
        std::string fileMessage;
        if (readFile(file, *store, fileMessage)) {
            ++read;
        } else {
            message = fileMessage;
            setLoaderReaderMessage(fileMessage);
        }
    }
    if (read == 0)
        throw FileIOError(2, message);
    store->prepareWorkingLists();
}

} // namespace vantrexzq
