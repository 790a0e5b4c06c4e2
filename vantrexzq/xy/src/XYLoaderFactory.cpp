#include <zqxy/XYLoaderFactory.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <map>

namespace vantrexzq {

namespace {

std::map<std::string, int>& extensionTable()
{
    static std::map<std::string, int> table;
    return table;
}

std::map<int, XYLoaderAbstractFactory::LoaderMaker>& loaderTable()
{
    static std::map<int, XYLoaderAbstractFactory::LoaderMaker> table;
    return table;
}

} // namespace

std::string xyFileKindName(int kind)
{
    switch (kind) {
    case 1: return "UnifiedSummary";
    case 2: return "ChearsHistory";
    case 3: return "ChearsCSV";
    case 4: return "RFT";
    case 5: return "EclipseUser";
    case 6: return "GenericASCII";
    case 7: return "VIP";
    case 8: return "VIPObserved";
    case 9: return "LAS";
    case 10: return "MultiFile";
    case 11: return "Extract";
    case 12: return "VDB";
    case 13: return "VIP_RFT";
    case 14: return "Sensor";
    case 15: return "WafDsl";
    case 16: return "WafFrontSim";
    case 17: return "WafVipDat";
    case 18: return "WafZq";
    case 19: return "ZRM";
    case 21: return "IntersectHist";
    case 22: return "VdbPlot";
    case 23: return "UTChem";
    case 25: return "ZRM";
    default: return "Unknown";
    }
}

XYLoaderInterface::~XYLoaderInterface() = default;

void XYLoaderInterface::reload()
{
    throw FileIOError("Reloading is not supported for the active file type.");
}

XYLoaderAbstractFactory::~XYLoaderAbstractFactory() = default;

void XYLoaderAbstractFactory::initExtensionTable()
{
    std::map<std::string, int>& table = extensionTable();
    if (!table.empty())
        return;
    // "irf" and "sr3" are the results-file extensions of the ZRM reader's SR2
    // and SR3 file types.
    table = {{"unsmry", 1}, {"usy", 1},   {"hist", 2},    {"obsh", 21}, {"rft", 13},  {"frft", 4},
             {"csv", 3},    {"user", 5},  {"txt", 6},     {"prn", 6},   {"plt", 7},   {"obs", 8},
             {"las", 9},    {"xymulti", 10}, {"wellf", 11}, {"vdb", 12}, {"irf", 19},  {"sr3", 25},
             {"61", 14},    {"f61", 14},  {"overal", 23}, {"waf", 15},  {"alloc", 16}, {"dat", 17},
             {"zqwaf", 18}, {"epc", 24}};
}

bool isVipRftFile(const std::string& path)
{
    FileAbstract file;
    if (!file.open(path, "r"))
        return false;
    for (int line = 0; line < 3; ++line) {
        std::string text;
        if (!file.readLineText(text))
            break;
        if (text.find("VIP-EXEC") != std::string::npos && text.find("RFT") != std::string::npos)
            return true;
    }
    return false;
}

int XYLoaderAbstractFactory::getFileKind(const std::string& path)
{
    const std::size_t separator = path.rfind('/');
    const std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : toLowerCopy(name.substr(dot + 1));
    if (extension.empty()) {
        const std::size_t folderDot = folder.rfind('.');
        if (folderDot != std::string::npos && toLowerCopy(folder.substr(folderDot)).find(".vdb") != std::string::npos)
            return XYKindVDB;
    }
    initExtensionTable();
    const auto found = extensionTable().find(extension);
    if (found == extensionTable().end())
        return XYKindNotRecognised;
    if (found->second == XYKindVIP_RFT)
        return isVipRftFile(path) ? XYKindVIP_RFT : XYKindRFT;
    return found->second;
}

std::unique_ptr<XYLoaderInterface> XYLoaderAbstractFactory::createLoader(int kind, Field* historySource)
{
    const auto found = loaderTable().find(kind);
    if (found == loaderTable().end() || !found->second)
        return nullptr;
    return found->second(historySource);
}

void XYLoaderAbstractFactory::registerLoader(int kind, LoaderMaker maker)
{
    if (maker)
        loaderTable()[kind] = std::move(maker);
    else
        loaderTable().erase(kind);
}

bool XYLoaderAbstractFactory::hasLoader(int kind)
{
    return loaderTable().count(kind) > 0;
}

ScopedLoaderRegistration::ScopedLoaderRegistration(int kind, XYLoaderAbstractFactory::LoaderMaker maker)
    : m_kind(kind)
{
    const auto found = loaderTable().find(kind);
    if (found != loaderTable().end())
        m_previous = found->second;
    XYLoaderAbstractFactory::registerLoader(kind, std::move(maker));
}

ScopedLoaderRegistration::~ScopedLoaderRegistration()
{
    XYLoaderAbstractFactory::registerLoader(m_kind, std::move(m_previous));
}

} // namespace vantrexzq
