#include <zqxyreaders/XYReaders.h>

#include <zqxyreaders/File3DslWaf.h>
#include <zqxyreaders/FileChearsCSV.h>
#include <zqxyreaders/FileEclipseSummary.h>
#include <zqxyreaders/FileEclipseUser.h>
#include <zqxyreaders/FileFrontsimWaf.h>
#include <zqxyreaders/FileGeneric.h>
#include <zqxyreaders/FileHist.h>
#include <zqxyreaders/FileLAS.h>
#include <zqxyreaders/FileObsh.h>
#include <zqxyreaders/FileRFT.h>
#include <zqxyreaders/FileSensor61.h>
#include <zqxyreaders/FileVIP.h>
#include <zqxyreaders/FileZqWaf.h>
#include <zqxyreaders/UtChemXyLoader.h>

#include <zqxy/EclipseHistoryXYLoader.h>

namespace vantrexzq {

namespace {

template <typename Reader>
XYLoaderAbstractFactory::LoaderMaker makerOf()
{
    return [](Field*) -> std::unique_ptr<XYLoaderInterface> { return std::make_unique<Reader>(); };
}

} // namespace

std::vector<std::pair<int, XYLoaderAbstractFactory::LoaderMaker>> xyReaderMakers()
{
    std::vector<std::pair<int, XYLoaderAbstractFactory::LoaderMaker>> makers;
    makers.emplace_back(XYKindUnifiedSummary, [](Field* historySource) -> std::unique_ptr<XYLoaderInterface> {
        if (historySource)
            return std::make_unique<EclipseHistoryXYLoader>(historySource);
        return std::make_unique<FileEclipseSummary>();
    });
    makers.emplace_back(XYKindGenericASCII, makerOf<FileGeneric>());
    makers.emplace_back(XYKindChearsHistory, makerOf<FileHist>());
    makers.emplace_back(XYKindIntersectHist, makerOf<FileObsh>());
    makers.emplace_back(XYKindEclipseUser, makerOf<FileEclipseUser>());
    makers.emplace_back(XYKindChearsCSV, makerOf<FileChearsCSV>());
    makers.emplace_back(XYKindRFT, makerOf<FileRFT>());
    makers.emplace_back(XYKindVIP, makerOf<FileVIP>());
    makers.emplace_back(XYKindSensor, makerOf<FileSensor61>());
    makers.emplace_back(XYKindLAS, makerOf<FileLAS>());
    makers.emplace_back(XYKindWafDsl, makerOf<File3DslWaf>());
    makers.emplace_back(XYKindWafFrontSim, makerOf<FileFrontsimWaf>());
    makers.emplace_back(XYKindWafZq, makerOf<FileZqWaf>());
    makers.emplace_back(XYKindUTChem, makerOf<UtChemXyLoader>());
    return makers;
}

void registerXYReaders()
{
    for (auto& entry : xyReaderMakers())
        XYLoaderAbstractFactory::registerLoader(entry.first, std::move(entry.second));
}

ScopedXYReaders::ScopedXYReaders()
{
    for (auto& entry : xyReaderMakers())
        m_registrations.push_back(std::make_unique<ScopedLoaderRegistration>(entry.first, std::move(entry.second)));
}

ScopedXYReaders::~ScopedXYReaders() = default;

} // namespace vantrexzq
