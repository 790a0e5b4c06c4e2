// Loading every XY file of a folder or a dropped list: main files with their
// RFT and well-allocation companions, the user asked whether to go on after a
// failure.
#include <zqxy/XYData.h>

#include <zqxy/XYLoaderFactory.h>

#include <zqcore/Messages.h>

#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantrexzq {

namespace {

constexpr int kFolderLoadableKinds[] = {XYKindUnifiedSummary, XYKindChearsHistory, XYKindIntersectHist,
                                        XYKindVIP,            XYKindVIPObserved,   XYKindLAS,
                                        XYKindEclipseUser,    XYKindSensor,        XYKindZrmSr2,
                                        XYKindUTChem};

// B's name with its extension replaced by the main file's equals the main
// file's name; letter case does not count (simulators write upper-case
// names while other tools write lower-case ones).
bool isCompanionName(const std::string& mainFile, const std::string& name)
{
    const std::size_t mainDot = mainFile.rfind('.');
    const std::size_t dot = name.rfind('.');
    if (mainDot == std::string::npos || dot == std::string::npos)
        return false;
    return equalsIgnoreCase(name.substr(0, dot) + mainFile.substr(mainDot), mainFile);
}

std::string findCompanion(const std::string& mainFile, const std::vector<std::string>& names, bool (*ofKind)(int))
{
    for (const std::string& name : names)
        if (name != mainFile && isCompanionName(mainFile, name) && ofKind(XYLoaderAbstractFactory::getFileKind(name)))
            return name;
    return "";
}

bool rftKind(int kind)
{
    return isRftFileKind(kind);
}

bool wafKind(int kind)
{
    return isWellAllocationFileKind(kind);
}

} // namespace

bool XYData::isFolderLoadableKind(int kind)
{
    return std::find(std::begin(kFolderLoadableKinds), std::end(kFolderLoadableKinds), kind) !=
           std::end(kFolderLoadableKinds);
}

std::string XYData::findRftCompanion(const std::string& mainFile, const std::vector<std::string>& names)
{
    return findCompanion(mainFile, names, &rftKind);
}

std::string XYData::findWafCompanion(const std::string& mainFile, const std::vector<std::string>& names)
{
    return findCompanion(mainFile, names, &wafKind);
}

int XYData::sortFolderFiles(const std::vector<std::string>& names, std::vector<std::string>& mainFiles,
                            std::vector<int>& kinds, std::vector<std::string>& rftFiles,
                            std::vector<std::string>& wafFiles) const
{
    mainFiles.clear();
    kinds.clear();
    rftFiles.clear();
    wafFiles.clear();
    for (const std::string& name : names) {
        const int kind = XYLoaderAbstractFactory::getFileKind(name);
        if (!isFolderLoadableKind(kind))
            continue;
        mainFiles.push_back(name);
        kinds.push_back(kind);
        rftFiles.push_back(findRftCompanion(name, names));
        wafFiles.push_back(findWafCompanion(name, names));
    }
    for (const std::string& name : names) {
        const int kind = XYLoaderAbstractFactory::getFileKind(name);
        if (!isRftFileKind(kind) || std::find(rftFiles.begin(), rftFiles.end(), name) != rftFiles.end())
            continue;
        mainFiles.push_back(name);
        kinds.push_back(kind);
        rftFiles.emplace_back();
        wafFiles.emplace_back();
    }
    return static_cast<int>(mainFiles.size());
}

int XYData::loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool loadCompanions)
{
    std::vector<std::string> mainFiles;
    std::vector<int> kinds;
    std::vector<std::string> rftFiles;
    std::vector<std::string> wafFiles;
    if (names.empty() || sortFolderFiles(names, mainFiles, kinds, rftFiles, wafFiles) == 0)
        return 0;
    int loaded = 0;
    for (std::size_t i = 0; i < mainFiles.size(); ++i) {
        const std::string path = prefix + mainFiles[i];
        const int kind = isRftFileKind(kinds[i]) ? XYLoaderAbstractFactory::getFileKind(path) : kinds[i];
        XYLoadOptions options = makeLoadOptions(path);
        options.loadCompanions = loadCompanions;
        try {
            if (Field* store = createDataSet(kind, options, nullptr)) {
                ++loaded;
                if (!rftFiles[i].empty())
                    attachRftCompanion(prefix + rftFiles[i], store);
                if (!wafFiles[i].empty())
                    attachWafCompanion(prefix + wafFiles[i], store);
            }
        } catch (const FileIOError& error) {
            std::string message = mainFiles[i] + "\n" + error.what() + "\n";
            if (i + 1 < mainFiles.size()) {
                message += "Do you want to continue loading the remaining files ?";
                if (!showMessageBox("%s", MessageQuestion, message))
                    break;
            } else {
                message += std::to_string(loaded) + " files loaded\n\n";
                showMessageBox("%s", MessageInformation, message);
            }
        }
    }
    if (loaded > 0)
        markProjectModified();
    return loaded;
}

int XYData::loadFolder(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error))
            names.push_back(entry->path().filename().string());
    if (error) {
        showMessageBox("No files found", MessageInformation);
        return 0;
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const int loaded = loadFileList(names, prefix, true);
    if (loaded == 0)
        showMessageBox("No loadable XY files found in folder\n%s", MessageInformation, folder);
    return loaded;
}

void XYData::attachRftCompanion(const std::string& path, Field* store)
{
    const int kind = path.empty() ? XYKindNotRecognised : XYLoaderAbstractFactory::getFileKind(path);
    if (!isRftFileKind(kind))
        return;
    try {
        appendToDataSet(kind, path, store);
    } catch (const FileIOError&) {
    }
}

void XYData::attachWafCompanion(const std::string& path, Field* store)
{
    const int kind = path.empty() ? XYKindNotRecognised : XYLoaderAbstractFactory::getFileKind(path);
    if (!isWellAllocationFileKind(kind))
        return;
    try {
        appendToDataSet(kind, path, store);
    } catch (const FileIOError&) {
    }
}

} // namespace vantrexzq
