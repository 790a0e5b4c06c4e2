#pragma once
// A welcome page manager that records every hook call and can fill the page
// with a fixed product, menu and lists.

#include <welcomepage/WelcomeScreenManagerAbstract.h>

#include <string>
#include <vector>

namespace welcometest {

class RecordingManager : public vantrex::ui::WelcomeScreenManagerAbstract {
public:
    using WelcomeScreenManagerAbstract::addMenuOption;
    using WelcomeScreenManagerAbstract::clearMRU1List;
    using WelcomeScreenManagerAbstract::clearMRU2List;
    using WelcomeScreenManagerAbstract::setFilesDirectory;
    using WelcomeScreenManagerAbstract::setInfo;
    using WelcomeScreenManagerAbstract::setMRU1List;
    using WelcomeScreenManagerAbstract::setMRU2List;
    using WelcomeScreenManagerAbstract::setProduct;

    // When set, the init hooks fill the page.
    bool fill = false;
    std::vector<std::string> events;

    void setWebPage(QWebEnginePage* page) override
    {
        events.push_back(page ? "setWebPage" : "setWebPage(null)");
        WelcomeScreenManagerAbstract::setWebPage(page);
    }
    void initProduct() override
    {
        events.push_back("initProduct");
        if (fill) {
            executeJavaScript("noremote();");
            setProduct("Vantrex ZQ 2025.1");
        }
    }
    void initMenuOptions() override
    {
        events.push_back("initMenuOptions");
        if (fill) {
            addMenuOption("Open Data");
            addMenuOption("Open Project");
        }
    }
    void initMRULists() override
    {
        events.push_back("initMRULists");
        if (fill) {
            setMRU1List("Recent Projects", {"north.zqp\t/data/fields/north.zqp"});
            setMRU2List("Recent Files", {});
        }
    }
    void initInfo() override
    {
        events.push_back("initInfo");
        if (fill)
            setInfo("2025.1.0 Beta");
    }
    void refreshPage() override { events.push_back("refreshPage"); }
    void menuOptionSelected(int option) override
    {
        events.push_back("menuOptionSelected " + std::to_string(option));
    }
    void mruItemSelected(int list, int item) override
    {
        events.push_back("mruItemSelected " + std::to_string(list) + " " + std::to_string(item));
    }
    void closeRequested() override { events.push_back("closeRequested"); }
    void reportError(const std::string& message) override { events.push_back("reportError " + message); }

    std::string lastEvent() const { return events.empty() ? std::string() : events.back(); }
};

} // namespace welcometest
