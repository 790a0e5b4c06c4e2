// The XY data manager as the program's start-up, drop handling and shutdown
// reach it: XYDataManagerInterface over the process-wide XYData, with the
// XY readers registered with the loader factory, and its side plots of the
// grid plots (LinkedXYPlotsInterface).
#include <zqapp/ApplicationData.h>
#include <zqapp/AppServices.h>

#include <zqxyreaders/XYReaders.h>

#include <zqxy/XYData.h>
#include <zqxy/XYLinkedPlots.h>
#include <zqxy/XYLoaderInterface.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

namespace {

class XYDataManagerService : public XYDataManagerInterface {
public:
    explicit XYDataManagerService(XYData& data) : m_data(data) {}

    int loadFolder(const std::string& folder) override { return drawnAfter(m_data.loadFolder(folder)); }
    int loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool append) override
    {
        return drawnAfter(m_data.loadFileList(names, prefix, append));
    }
    int loadVdbPlotData(const std::string& database, const std::string& caseName, int selector) override
    {
        bool appended = false;
        bool noToAll = false;
        const int status = m_data.loadFile(XYKindVDB, database, caseName, selector, false, false, false, false, false,
                                           false, appended, noToAll, false);
        drawnAfter(status == 0 ? 1 : 0);
        return status;
    }
    void release() override { m_data.releaseAll(); }
    // The manual XY pages take the picked frame's style over: they are not
    // part of this program yet.
    void onPickListStyleChanged() override {}

private:
    // The current XY plot of the active data set after files were loaded.
    int drawnAfter(int loaded)
    {
        if (loaded > 0) {
            ZQAppLock lock;
            m_data.redrawCurrentPlot();
        }
        return loaded;
    }

    XYData& m_data;
};

} // namespace

void registerXYDataServices()
{
    static XYDataManagerService service(XYData::getInstance());
    static XYLinkedPlots linkedPlots(XYData::getInstance());
    registerXYReaders();
    Service<XYDataManagerInterface>::setInstance(&service);
    Service<LinkedXYPlotsInterface>::setInstance(&linkedPlots);
}

} // namespace vantrexzq
