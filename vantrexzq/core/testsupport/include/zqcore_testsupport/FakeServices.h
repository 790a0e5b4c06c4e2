// Test stand-ins for the later singletons the core asks through its service
// interfaces; each records what it was asked and answers what the test set.
// A Registered<I> holder registers an object for its lifetime.
#pragma once

#include <zqcore/ApplicationOptions.h>
#include <zqcore/Services.h>

#include <boost/signals2/signal.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zqcoretest {

template <typename Interface>
class Registered {
public:
    explicit Registered(Interface* instance) { vantrexzq::Service<Interface>::setInstance(instance); }
    ~Registered() { vantrexzq::Service<Interface>::setInstance(nullptr); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
};

struct FakeMacroEngine : vantrexzq::MacroEngineInterface {
    bool running = false;
    std::vector<std::string> recorded;
    bool isRunningMacroCommand() const override { return running; }
    void recordCommand(const std::string& command, const std::string& keyword, const std::string& value) override
    {
        recorded.push_back(command + " " + keyword + " = " + value);
    }
    void recordCommandWithLists(const std::string& command, const std::vector<Attribute>& attributes) override
    {
        std::string line = command;
        for (const Attribute& attribute : attributes) {
            line += " " + attribute.keyword + " =";
            for (const std::string& value : attribute.values)
                line += " '" + value + "'";
        }
        recorded.push_back(line);
    }
};

struct FakePlotOptions : vantrexzq::PlotOptionsInterface {
    std::vector<int> activated;
    int frameKind = 1;
    int storedKind = 1; // the frame kind the stored annotations belong to
    std::set<std::string> storedTexts;
    std::set<VexGeomID_t> storedGeometries;
    std::map<std::string, int> contourGroups;
    std::string styleFile;
    bool isStoredText(const std::string& text, int kind) const override
    {
        return text.rfind("&(AUXFRAME:ZQ_", 0) == 0 || (kind == storedKind && storedTexts.count(text) > 0);
    }
    bool isStoredGeometry(VexGeomID_t geometry, int kind) const override
    {
        return kind == storedKind && storedGeometries.count(geometry) > 0;
    }
    void activatePlotFrame(int index) override { activated.push_back(index); }
    int currentFrameKind() const override { return frameKind; }
    std::optional<int> contourGroupOfVariable(const std::string& name) const override
    {
        const auto it = contourGroups.find(name);
        return it == contourGroups.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void storeFileNames(vantrexzq::ApplicationOptions& options) override { options.m_mru_style_fname = styleFile; }
};

struct FakePlotOptionsManager : vantrexzq::PlotOptionsManagerInterface {
    bool paperAltered = false;
    bool stylesAltered = false;
    int paperSaved = 0;
    int stylesSaved = 0;
    bool paperLayoutDefaultsAltered() const override { return paperAltered; }
    void savePaperLayoutDefaults() override { ++paperSaved; }
    bool plotStyleDefaultsAltered() const override { return stylesAltered; }
    void savePlotStyleDefaults() override { ++stylesSaved; }
};

struct FakeCustomOptions : vantrexzq::CustomOptionsInterface {
    bool altered = false;
    int saved = 0;
    std::string customFile;
    void storeFileNames(vantrexzq::ApplicationOptions& options) override { options.m_mru_custom_fname = customFile; }
    bool defaultsAltered() const override { return altered; }
    void saveDefaults() override { ++saved; }
};

struct FakeRecentLists : vantrexzq::ProjectDataInterface, vantrexzq::MacroRunnerInterface {
    std::vector<std::string> projects;
    std::vector<std::string> macros;
    std::string folder;
    bool reading = false;
    bool forceRefresh = false;
    bool running = false;
    std::vector<std::string> recentProjects() const override { return projects; }
    std::string projectFolder() const override { return folder; }
    bool isReadingProject() const override { return reading; }
    bool forceQuickCellRefresh() const override { return forceRefresh; }
    std::vector<std::string> recentMacroFiles() const override { return macros; }
    bool isRunning() const override { return running; }
};

struct FakeXYData : vantrexzq::XYDataInterface {
    std::vector<std::string> settings;
    void setCompareLegendSettings(bool name, bool file, bool extension, int format) override
    {
        settings.push_back(std::to_string(name) + std::to_string(file) + std::to_string(extension) + " "
                           + std::to_string(format));
    }
};

struct FakeGuiManager : vantrexzq::GuiManagerInterface {
    std::vector<int> modes;
    void setMouseMode(int mode) override { modes.push_back(mode); }
};

struct FakeGridData : vantrexzq::GridDataInterface {
    std::set<int> shownSidePlots;
    bool multipleGrids = false;
    bool currentGrid = true;
    boost::signals2::signal<void(bool)> multipleGridsChanged;
    boost::signals2::signal<void(const std::shared_ptr<KeyFrameCollection>&)> keyFramesChanged;
    boost::signals2::signal<void()> gridChanged;
    bool isSidePlotShown(int kind) const override { return shownSidePlots.count(kind) != 0; }
    bool isShowingMultipleGrids() const override { return multipleGrids; }
    bool hasCurrentGrid() const override { return currentGrid; }
    boost::signals2::connection connectMultipleGridsChanged(const std::function<void(bool)>& slot) override
    {
        return multipleGridsChanged.connect(slot);
    }
    boost::signals2::connection connectKeyFrameCollectionChanged(
        const std::function<void(const std::shared_ptr<KeyFrameCollection>&)>& slot) override
    {
        return keyFramesChanged.connect(slot);
    }
    boost::signals2::connection connectGridChanged(const std::function<void()>& slot) override
    {
        return gridChanged.connect(slot);
    }
};

struct FakePlotFrameModes : vantrexzq::PlotFrameModesInterface {
    int layoutMode = 2;
    int specialMode = 0;
    boost::signals2::signal<void(int, int)> changed;
    int frameLayoutMode() const override { return layoutMode; }
    int specialFrameMode() const override { return specialMode; }
    boost::signals2::connection connectFrameModesChanged(const std::function<void(int, int)>& slot) override
    {
        return changed.connect(slot);
    }
};

struct FakeGuiManagerEvents : vantrexzq::GuiManagerEventsInterface {
    std::vector<std::pair<bool, int>> busy;
    boost::signals2::signal<void(int)> plotTypeChanged;
    boost::signals2::signal<void()> dialogsClosed;
    void setMainWindowBusy(bool on, int which) override { busy.emplace_back(on, which); }
    boost::signals2::connection connectPlotTypeChanged(const std::function<void(int)>& slot) override
    {
        return plotTypeChanged.connect(slot);
    }
    boost::signals2::connection connectPlotTypeDialogsClosed(const std::function<void()>& slot) override
    {
        return dialogsClosed.connect(slot);
    }
};

} // namespace zqcoretest
