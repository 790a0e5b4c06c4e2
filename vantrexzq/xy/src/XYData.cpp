// The XY data-set manager: its instance, the data-set list and the road of
// loading an XY file (kind, append question, loader, companions, history
// data sets, list files, state files, usage events).
#include <zqxy/XYData.h>

#include <zqxy/LayoutServices.h>
#include <zqxy/XYLoaderFactory.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <usagestats/MessageLog.h>

namespace vantrexzq {

namespace {

std::string withoutLastExtension(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

// The first existing file of the path with one of the extensions, looked up
// without regard to letter case in its folder; empty when none.
std::string companionOf(const std::string& path, std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions) {
        const std::string candidate = replaceExtension(path, extension);
        const std::string found = locateNamedFile(directoryOf(candidate), fileNameOf(candidate));
        if (!found.empty())
            return found;
    }
    return "";
}

std::string caseSuffix(int kind, int caseType)
{
    if (kind != XYKindVDB)
        return "";
    return caseType == 1 ? "_obs" : caseType == 2 ? "_cr" : "";
}

} // namespace

std::string plotKindFileName(int kind)
{
    static const char* const names[] = {"NotSelected",  "XYVariables", "XYEntities",         "XYSubsets", "Custom",
                                        "CustomEnt",    "XYFreestyle", "HistoryMatch",       "RFT",
                                        "CompletionProfiles", "2DGrid", "3DGrid", "FlowTables ", "PaperLayout"};
    return kind >= 0 && kind <= 13 ? names[kind] : "";
}

int plotKindFromFileName(const std::string& name)
{
    for (int kind = 0; kind <= 13; ++kind)
        if (plotKindFileName(kind) == name)
            return kind;
    return 0;
}

std::string plotKindMacroName(int kind)
{
    static const char* const names[] = {"",       "XYVARIABLES",    "XYENTITIES", "XYSUBSETS", "CUSTOM",
                                        "CUSTOMENTITIES", "XYFREESTYLE", "",      "RFT",       "COMPLETIONS",
                                        "TWOD",   "THREED",         "",           ""};
    return kind >= 0 && kind <= 13 ? names[kind] : "";
}

XYData& XYData::getInstance()
{
    static XYData instance;
    return instance;
}

XYData::XYData() : m_equationSettings(std::make_unique<XYEquationSettings>(this)) {}

XYData::~XYData()
{
    m_activeDataSet = nullptr;
    unloadAll();
}

Field* XYData::getDataSetAt(int index) const
{
    return dynamic_cast<Field*>(getDataSet(index));
}

Field* XYData::getDataSetBySourceKey(const std::string& key) const
{
    return getDataSetAt(findBySourceKey(key));
}

void XYData::updateActiveDataSet()
{
    m_activeDataSet = activeIndex < 0 ? nullptr : getDataSetAt(activeIndex);
}

void XYData::activeDataSetChanged()
{
    updateActiveDataSet();
}

std::unique_ptr<Field> XYData::newStore()
{
    return std::make_unique<Field>(this);
}

XYLoadOptions XYData::makeLoadOptions(const std::string& path)
{
    XYLoadOptions options;
    options.path = path;
    options.zrmUnits = ApplicationOptions::getInstance().m_zrmUnits;
    return options;
}

void XYData::normalizeLoadFlags(int kind, bool& loadCompanions, bool& keepLoader)
{
    if (kind != XYKindUnifiedSummary) {
        loadCompanions = false;
        keepLoader = false;
    }
}

bool XYData::saveStateBeforeRelease(Field& store)
{
    std::string error;
    if (store.saveStateFile(error))
        return true;
    showMessageBox("The XY state of \"%s\" could not be saved:\n%s", MessageWarning, store.getFileName(), error);
    return false;
}

void XYData::reportLoadUsage(const Field& store, int kind) const
{
    MessageLog& log = MessageLog::getInstance();
    log.logMessage(Optional, "Loader", "XY", xyFileKindName(kind));
    if (const Collection* regions = store.findCollection(OriginRegions))
        log.logMessage(Optional, "Dataset", "XY", static_cast<std::int32_t>(regions->getEntityCount()));
}

// ---- loading ------------------------------------------------------------------------

int XYData::loadFile(int kind, const std::string& path, const std::string& caseName, int caseType, bool keepLoader,
                     bool loadCompanions, bool appendWithoutAsking, bool loadHistory, bool loadDerivedVariables,
                     bool quickLoad, bool& appended, bool& noToAll, bool reportErrors)
{
    normalizeLoadFlags(kind, loadCompanions, keepLoader);
    bool append = false;
    if ((isRftFileKind(kind) || isWellAllocationFileKind(kind)) && m_activeDataSet)
        append = m_activeDataSet->askAppendPolicy(isRftFileKind(kind) ? OriginRft : OriginWellAllocs,
                                                  appendWithoutAsking, path, noToAll);
    setLoadCancelled(false);
    appended = false;
    try {
        if (kind == XYKindMultiFile) {
            const int status = loadMultiFileList(path, loadDerivedVariables);
            markProjectModified();
            return status;
        }
        if (append) {
            appendToDataSet(kind, path, m_activeDataSet);
            appended = true;
            return 0;
        }
        XYLoadOptions options = makeLoadOptions(path);
        options.caseName = caseName;
        options.caseType = caseType;
        options.keepLoader = keepLoader;
        options.loadDerivedVariables = loadDerivedVariables;
        options.loadCompanions = loadCompanions;
        options.quickLoad = quickLoad;
        Field* store = createDataSet(kind, options, nullptr);
        if (store && loadHistory)
            addHistoryDataSet(kind, options, store);
        markProjectModified();
        return 0;
    } catch (const FileIOError& error) {
        if (reportErrors)
            error.report();
        return error.code();
    }
}

int XYData::loadFileAs(const std::string& path, const std::string& displayName, const std::string& caseName,
                       int caseType, bool loadDerivedVariables, bool quickLoad, bool loadCompanions)
{
    const int kind = XYLoaderAbstractFactory::getFileKind(path);
    if (kind > 25)
        return 5;
    XYLoadOptions options = makeLoadOptions(path);
    options.caseName = caseName;
    options.caseType = caseType;
    options.keepLoader = kind == XYKindUnifiedSummary;
    options.loadDerivedVariables = loadDerivedVariables;
    options.quickLoad = quickLoad;
    options.loadCompanions = loadCompanions;
    try {
        Field* store = createDataSet(kind, options, nullptr);
        if (!store)
            return 5;
        addHistoryDataSet(kind, options, store);
        store->setFileName(displayName + caseSuffix(kind, caseType));
        markProjectModified();
        return 0;
    } catch (const FileIOError&) {
        return 2;
    }
}

bool XYData::swapDataSetFile(const std::string& newPath, int index)
{
    Field* old = getDataSetAt(index);
    if (!old)
        return false;
    XYLoadOptions options = old->getLoadOptions();
    const bool history = old->isHistoryDataSet();
    options.appendToExisting = false;
    const int kind = XYLoaderAbstractFactory::getFileKind(newPath);
    if (kind == XYKindVDB) {
        splitVdbPath(newPath, options.path, options.caseName);
    } else if (kind == XYKindNotRecognised) {
        return false;
    } else {
        options.path = newPath;
    }
    std::unique_ptr<Field> store;
    try {
        store = history ? loadHistoryDataSet(kind, options) : loadDataSet(kind, options, nullptr);
    } catch (const FileIOError&) {
        return false;
    }
    if (!store)
        return false;
    saveStateBeforeRelease(*old);
    replaceDataSet(index, std::move(store));
    updateActiveDataSet();
    markProjectModified();
    return true;
}

std::unique_ptr<Field> XYData::loadDataSet(int kind, const XYLoadOptions& options, Field* historySource)
{
    std::unique_ptr<Field> store = newStore();
    std::shared_ptr<XYLoaderInterface> loader = XYLoaderAbstractFactory::createLoader(kind, historySource);
    if (!loader)
        throw FileIOError(5);
    DataSourceInfo info;
    info.sourceKind = SourceKindXY;
    info.sourcePath = options.path;
    if (kind == XYKindVDB) {
        info.sourceName = options.caseName;
        info.fileName = options.caseName + caseSuffix(kind, options.caseType);
        info.caseType = options.caseType;
    } else {
        info.sourceName = fileNameOf(options.path);
        info.fileName = info.sourceName;
    }
    store->setSourceInfo(info);
    store->setFileKind(kind);
    loader->load(options, store.get());
    if (options.loadCompanions) {
        loadRftCompanion(options, store.get());
        loadWafCompanion(options, store.get());
    }
    if (options.keepLoader)
        store->setLoader(loader);
    if (options.loadDerivedVariables)
        store->setDerivedVariablesLoaded();
    if (isLoadCancelled()) {
        setLoadCancelled(false);
        return nullptr;
    }
    if (historySource) {
        store->setHistoryDataSet(true);
        store->setFileName(withoutLastExtension(store->getFileName()) + "_history");
    }
    store->setLoadOptions(options);
    store->loadStateFile();
    return store;
}

Field* XYData::createDataSet(int kind, const XYLoadOptions& options, Field* historySource)
{
    std::unique_ptr<Field> store = loadDataSet(kind, options, historySource);
    if (!store)
        return nullptr;
    Field* listed = store.get();
    addDataSet(std::move(store), getDataSetCount() == 0 && !historySource ? AppendActive : Append);
    updateActiveDataSet();
    onActiveDataSetChanged();
    reportLoadUsage(*listed, kind);
    return listed;
}

std::unique_ptr<Field> XYData::loadHistoryDataSet(int kind, const XYLoadOptions& options)
{
    if (kind != XYKindUnifiedSummary)
        return nullptr;
    const int index = findBySourceKey(options.path);
    if (index >= 0 && !getDataSetAt(index)->isHistoryDataSet())
        return loadDataSet(kind, options, getDataSetAt(index));
    std::unique_ptr<Field> summary = loadDataSet(kind, options, nullptr);
    return summary ? loadDataSet(kind, options, summary.get()) : nullptr;
}

Field* XYData::createHistoryDataSet(int kind, const XYLoadOptions& options)
{
    if (kind != XYKindUnifiedSummary)
        return nullptr;
    const int index = findBySourceKey(options.path);
    if (index >= 0 && !getDataSetAt(index)->isHistoryDataSet())
        return createDataSet(kind, options, getDataSetAt(index));
    std::unique_ptr<Field> summary = loadDataSet(kind, options, nullptr);
    return summary ? createDataSet(kind, options, summary.get()) : nullptr;
}

void XYData::addHistoryDataSet(int kind, const XYLoadOptions& options, Field* summaryStore)
{
    if (kind != XYKindUnifiedSummary)
        return;
    try {
        createDataSet(kind, options, summaryStore);
    } catch (const FileIOError&) {
    }
}

void XYData::appendToDataSet(int kind, const std::string& path, Field* store)
{
    XYLoadOptions options = makeLoadOptions(path);
    options.appendToExisting = true;
    options.loadCompanions = false;
    std::unique_ptr<XYLoaderInterface> loader = XYLoaderAbstractFactory::createLoader(kind, nullptr);
    if (!loader)
        throw FileIOError(5);
    loader->load(options, store);
    if (isRftFileKind(kind))
        store->setRftFileName(path);
    else if (isWellAllocationFileKind(kind))
        store->setWafFileName(path);
}

void XYData::appendToActiveDataSet(int kind, const std::string& path)
{
    if (!m_activeDataSet)
        return;
    XYLoadOptions options = makeLoadOptions(path);
    options.appendToExisting = true;
    options.loadCompanions = false;
    std::unique_ptr<XYLoaderInterface> loader = XYLoaderAbstractFactory::createLoader(kind, nullptr);
    if (!loader)
        throw FileIOError(5);
    loader->load(options, m_activeDataSet);
}

void XYData::loadRftCompanion(const XYLoadOptions& options, Field* store)
{
    appendCompanion(companionOf(options.path, {"rft", "frft"}), isRftFileKind, store);
}

void XYData::loadWafCompanion(const XYLoadOptions& options, Field* store)
{
    appendCompanion(companionOf(options.path, {"waf", "zqwaf", "dat", "alloc"}), isWellAllocationFileKind, store);
}

void XYData::appendCompanion(const std::string& path, bool (*acceptsKind)(int), Field* store)
{
    if (path.empty())
        return;
    const int kind = XYLoaderAbstractFactory::getFileKind(path);
    if (!acceptsKind(kind))
        return;
    // A companion that cannot be read leaves the main data set as it is.
    try {
        appendToDataSet(kind, path, store);
    } catch (const FileIOError&) {
    }
}

int XYData::loadMultiFileList(const std::string& path, bool loadDerivedVariables)
{
    FileAbstract file;
    if (!file.open(path, "r"))
        return 14;
    int status = 0;
    std::string line;
    while (status == 0 && file.readLineText(line)) {
        if (line.size() > 2047)
            line.resize(2047);
        const std::size_t end = line.find_first_of("\r\n");
        if (end != std::string::npos)
            line.resize(end);
        removeBlanksInPlace(line);
        if (line.empty() || line[0] == '#' || line.compare(0, 2, "--") == 0)
            continue;
        // Names written with Windows separators are read as paths here.
        const std::string name = nativePathFromStored(line);
        const int kind = XYLoaderAbstractFactory::getFileKind(name);
        if (kind == XYKindNotRecognised || kind == XYKindVDB) {
            if (toUpperCopy(name).find(".ZQC") != std::string::npos)
                if (XYLayoutInterface* layout = xyLayout())
                    status = layout->loadCustomPlots(name);
            continue;
        }
        XYLoadOptions options = makeLoadOptions(name);
        options.loadCompanions = true;
        options.loadDerivedVariables = loadDerivedVariables;
        createDataSet(kind, options, nullptr);
    }
    return status;
}

void XYData::releaseAll()
{
    ZQAppLock lock;
    ScopedPleaseWait wait("Releasing memory for XY Data...");
    for (int index = 0; index < getDataSetCount(); ++index)
        if (Field* store = getDataSetAt(index))
            saveStateBeforeRelease(*store);
    m_activeDataSet = nullptr;
    unloadAll();
    m_sortVariable.clear();
    m_comparedIndices.clear();
    clearRftDetails();
}

void XYData::clearRftDetails()
{
    m_rftDetails.clear();
    m_rftDetailNames.clear();
}

} // namespace vantrexzq
