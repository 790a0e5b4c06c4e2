// Pages and the page manager over the engine's page protocol: creation and
// its signals, the page ring, the current page (deferred while the engine is
// busy), names, drawing areas and deletion.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/intern/GLDrawAreaPageTracker.h>
#include <vxsdkintegrationmanager/intern/PageManager.h>
#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>

#include <exception/ExceptionBase.h>
#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <boost/bind/bind.hpp>

using namespace itest;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;

namespace {

// Records the page manager's signals.
struct PageSignals {
    std::vector<std::string> log;
    std::map<const vsi::PageInterface*, std::string> names;
    std::string pending = "?"; // the name of the page being added

    std::string nameOf(const vsi::PageInterface& page) const
    {
        auto it = names.find(&page);
        return it == names.end() ? "?" : it->second;
    }
    void created(vsi::PageInterface& p)
    {
        if (!names.count(&p))
            names[&p] = pending;
        log.push_back("created " + nameOf(p));
    }
    void destroyed(vsi::PageInterface& p)
    {
        log.push_back("destroyed " + nameOf(p));
        names.erase(&p);
    }
    void currentChanged(vsi::PageInterface& p) { log.push_back("current " + nameOf(p)); }
    void connect(vsi::PageManagerInterface& m)
    {
        using boost::placeholders::_1;
        m.connectPageCreated(boost::bind(&PageSignals::created, this, _1));
        m.connectPageDestroyed(boost::bind(&PageSignals::destroyed, this, _1));
        m.connectPageCurrentChanged(boost::bind(&PageSignals::currentChanged, this, _1));
    }
};

// A page the manager never made.
class StrayPage : public vsi::PageInterface {
public:
    bool redraw() override { return false; }
    long long getUniqueID() override { return 0; }
    std::string getName() override { return {}; }
    bool setName(std::string) override { return false; }
    void getSize(int& w, int& h) override { w = h = 0; }
    double getDevicePixelRatio() override { return 1.0; }
    void setPrintPreviewActive(bool) override {}
    bool isPrintPreviewActive() override { return false; }
    vsi::GLDrawAreaInterface* getGLDrawArea() override { return nullptr; }
    void setGLDrawArea(vsi::GLDrawAreaInterface*) override {}
    void setDeleteOnDrawAreaDestroyed(bool) override {}
    bool isDeleteOnDrawAreaDestroyed() override { return false; }
};

// Deletes the page the engine has just created, while it announces it.
struct PageRemover {
    bool armed = false;
    static void listen(const VexStateChangeEvent_s* e, VexArbParam_t client)
    {
        auto* self = reinterpret_cast<PageRemover*>(client);
        if (self->armed && e->stateChange == StateChange_PageCreated) {
            self->armed = false;
            VexUtilPageDelete();
        }
    }
};

class FactoryWithArea : public vsi::GLDrawAreaFactoryInterface {
public:
    vsi::GLDrawAreaInterface* createGLDrawArea(const vantrex::toolbox::StringList& config) override
    {
        seenConfigSize = static_cast<int>(config.size());
        return &area;
    }
    FakeDrawArea area;
    int seenConfigSize = -1;
};

std::vector<vsi::PageInterface*> forward(vsi::PageManagerInterface& m)
{
    std::vector<vsi::PageInterface*> pages;
    for (vsi::PageIterator it = m.getPageIterator(); it.hasNext();)
        pages.push_back(&it.next());
    return pages;
}

std::vector<vsi::PageInterface*> backward(vsi::PageManagerInterface& m)
{
    std::vector<vsi::PageInterface*> pages;
    for (vsi::PageIterator it = m.getReversePageIterator(); it.hasNext();)
        pages.push_back(&it.next());
    return pages;
}

} // namespace

class PageManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
        signals.connect(pages());
    }
    void TearDown() override
    {
        while (VexUtilIsBusy() == TRUE)
            vxsdkbase::testing::endBusy();
        manager().stop();
        ManagerTest::TearDown();
    }

    vsi::PageManagerInterface& pages() { return manager().getPageManager(); }
    vsi::PageInterface& add(const std::string& name, vsi::GLDrawAreaInterface* area = nullptr)
    {
        signals.pending = name;
        vsi::PageInterface& result = pages().addPage(area);
        signals.names[&result] = name;
        signals.pending = "?";
        return result;
    }

    PageSignals signals;
};

TEST_F(PageManagerTest, FirstPageIsCreatedThenMadeCurrent)
{
    vsi::PageInterface& page = add("A");
    EXPECT_EQ(pages().getPageCount(), 1);
    EXPECT_EQ(pages().getCurrentPage(), &page);
    EXPECT_EQ(signals.log, (std::vector<std::string>{"created A", "current A"}));
    EXPECT_NE(page.getUniqueID(), 0);
    EXPECT_EQ(page.getUniqueID(), VexUtilPageGetUniqueID());
    EXPECT_EQ(static_cast<long long>(page), reinterpret_cast<long long>(&page));
}

TEST_F(PageManagerTest, PageWithoutDrawingAreaIs800By600)
{
    vsi::PageInterface& page = add("A");
    int w = 0, h = 0;
    page.getSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(page.getDevicePixelRatio(), 1.0);
    EXPECT_EQ(page.getGLDrawArea(), nullptr);
}

TEST_F(PageManagerTest, NewPageIsAnnouncedWithThePreviousCurrentPage)
{
    vsi::PageInterface& a = add("A");
    signals.log.clear();
    vsi::PageInterface& b = add("B");
    EXPECT_EQ(signals.log, (std::vector<std::string>{"created B", "current A"}));
    EXPECT_EQ(pages().getCurrentPage(), &b);
    EXPECT_EQ(forward(pages()), (std::vector<vsi::PageInterface*>{&b, &a}));
}

TEST_F(PageManagerTest, IteratorsVisitEveryPageFromTheCurrentOne)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    vsi::PageInterface& c = add("C");
    EXPECT_EQ(forward(pages()), (std::vector<vsi::PageInterface*>{&c, &a, &b}));
    EXPECT_EQ(backward(pages()), (std::vector<vsi::PageInterface*>{&c, &b, &a}));

    pages().setCurrentPage(a);
    EXPECT_EQ(pages().getCurrentPage(), &a);
    EXPECT_EQ(forward(pages()), (std::vector<vsi::PageInterface*>{&a, &b, &c}));
    vsi::PageIterator copy = pages().getPageIterator();
    copy.next();
    vsi::PageIterator second = copy;
    EXPECT_EQ(&second.next(), &b);
    EXPECT_EQ(&copy.next(), &b) << "a copy walks on its own";
}

TEST_F(PageManagerTest, RefusedPageThrowsAndChangesNothing)
{
    vsi::PageInterface& a = add("A");
    PageRemover remover;
    ASSERT_EQ(VexUtilStateChangeAddListener(&PageRemover::listen, reinterpret_cast<VexArbParam_t>(&remover)), TRUE);
    signals.log.clear();
    remover.armed = true;
    try {
        pages().addPage(nullptr);
        FAIL() << "no exception";
    } catch (const vantrex::ExceptionBase& e) {
        EXPECT_EQ(e.message(), "Failed to create a new page.");
    }
    EXPECT_TRUE(signals.log.empty());
    EXPECT_EQ(pages().getPageCount(), 1);
    EXPECT_EQ(pages().getCurrentPage(), &a);
    EXPECT_EQ(forward(pages()), (std::vector<vsi::PageInterface*>{&a}));
    VexUtilStateChangeRemoveListener(&PageRemover::listen, reinterpret_cast<VexArbParam_t>(&remover));
}

TEST_F(PageManagerTest, EngineCreatedPagesGetTheFactorysArea)
{
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(pages().getPageCount(), 1);
    vsi::PageInterface* page = pages().getCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getGLDrawArea(), nullptr) << "the renderless factory makes no area";
    EXPECT_EQ(page->getUniqueID(), VexUtilPageGetUniqueID());

    FactoryWithArea factory;
    pages().setGLDrawAreaFactory(&factory);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    vsi::PageInterface* second = pages().getCurrentPage();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, page);
    EXPECT_EQ(second->getGLDrawArea(), &factory.area);
    EXPECT_EQ(factory.area.pageManager, &pages());
    EXPECT_EQ(factory.seenConfigSize, 0);
    pages().setGLDrawAreaFactory(nullptr);
    second->setGLDrawArea(nullptr);
}

TEST_F(PageManagerTest, SetCurrentPageThatIsCurrentMakesNoEngineCall)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    spy::Recording calls;
    pages().setCurrentPage(b);
    EXPECT_EQ(calls.count("VexUtilPageSetCurrentByUniqueID"), 0u);
    pages().setCurrentPage(a);
    EXPECT_EQ(calls.startingWith("VexUtilPageSetCurrentByUniqueID"),
              (std::vector<std::string>{"VexUtilPageSetCurrentByUniqueID " + std::to_string(a.getUniqueID())}));
    EXPECT_EQ(signals.log.back(), "current B");
}

TEST_F(PageManagerTest, SetCurrentPageWhileBusyWaitsForTheNextIdle)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    vsi::PageInterface& c = add("C");
    spy::Recording calls;
    vxsdkbase::testing::beginBusy();
    pages().setCurrentPage(a);
    pages().setCurrentPage(b);
    EXPECT_EQ(calls.count("VexUtilPageSetCurrentByUniqueID"), 0u);
    EXPECT_EQ(pages().getCurrentPage(), &c);
    vxsdkbase::testing::endBusy();
    runIdle();
    EXPECT_EQ(calls.startingWith("VexUtilPageSetCurrentByUniqueID"),
              (std::vector<std::string>{"VexUtilPageSetCurrentByUniqueID " + std::to_string(b.getUniqueID())}))
        << "the second request replaced the first";
    EXPECT_EQ(pages().getCurrentPage(), &b);
}

TEST_F(PageManagerTest, PageDestroyedBeforeTheIdleCancelsTheDeferredChange)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    add("C");
    vxsdkbase::testing::beginBusy();
    pages().setCurrentPage(a);
    pages().deletePage(b);
    vxsdkbase::testing::endBusy();
    spy::Recording calls;
    runIdle();
    EXPECT_EQ(calls.count("VexUtilPageSetCurrentByUniqueID"), 0u);
    EXPECT_EQ(pages().getPageCount(), 2);
}

TEST_F(PageManagerTest, DeletePageWhileBusyDeletesThePageAskedFor)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    vsi::PageInterface& c = add("C");
    vxsdkbase::testing::beginBusy();
    pages().deletePage(a);
    vxsdkbase::testing::endBusy();
    EXPECT_NE(std::find(signals.log.begin(), signals.log.end(), "destroyed A"), signals.log.end());
    EXPECT_EQ(pages().getPageCount(), 2);
    const auto rest = forward(pages());
    EXPECT_EQ(std::count(rest.begin(), rest.end(), &b) + std::count(rest.begin(), rest.end(), &c), 2);
}

TEST_F(PageManagerTest, PagesTheManagerDoesNotHoldAreRefused)
{
    add("A");
    StrayPage stray;
    try {
        pages().setCurrentPage(stray);
        FAIL() << "no exception";
    } catch (const vantrex::ExceptionBase& e) {
        EXPECT_EQ(e.message(),
                  "The page passed to setCurrentPage() does not match any of the managed pages; see addPage().");
    }
    EXPECT_THROW(pages().deletePage(stray), vantrex::ExceptionBase);
    EXPECT_EQ(pages().getPageCount(), 1);
}

TEST_F(PageManagerTest, DeletingTheLastPageLeavesNoCurrentPage)
{
    vsi::PageInterface& a = add("A");
    signals.log.clear();
    pages().deletePage(a);
    EXPECT_EQ(pages().getPageCount(), 0);
    EXPECT_EQ(pages().getCurrentPage(), nullptr);
    EXPECT_EQ(signals.log, (std::vector<std::string>{"destroyed A"}));
    EXPECT_TRUE(forward(pages()).empty());
}

TEST_F(PageManagerTest, RemovingAPageMovesTheStartToTheNextPage)
{
    vsi::PageInterface& a = add("A");
    vsi::PageInterface& b = add("B");
    vsi::PageInterface& c = add("C");
    pages().setCurrentPage(b); // ring from the start: B, C, A
    std::vector<vsi::PageInterface*> ringAtDestruction;
    boost::signals2::scoped_connection watch =
        pages().connectPageDestroyed([&](vsi::PageInterface&) { ringAtDestruction = forward(pages()); });
    pages().deletePage(b);
    EXPECT_EQ(ringAtDestruction, (std::vector<vsi::PageInterface*>{&c, &a})) << "the page after B is the start";
    EXPECT_EQ(pages().getCurrentPage(), &a) << "the engine made A current";
    EXPECT_EQ(forward(pages()), (std::vector<vsi::PageInterface*>{&a, &c})) << "the current page is the start again";
}

TEST_F(PageManagerTest, NullPageHandleIsIgnored)
{
    add("A");
    auto& manager = dynamic_cast<vsi::intern::PageManager&>(pages());
    vsi::intern::PageManager::pageDestroyCallback(0, reinterpret_cast<VexArbParam_t>(&manager));
    EXPECT_EQ(pages().getPageCount(), 1);
}

// ---- names ----

TEST_F(PageManagerTest, SetNameWritesTheEngineAndSignalsOnce)
{
    vsi::PageInterface& page = add("A");
    std::vector<std::string> previous;
    page.connectNameChanged([&](const std::string& old) { previous.push_back(old); });
    ASSERT_TRUE(page.setName("Overview"));
    EXPECT_EQ(page.getName(), "Overview");
    EXPECT_EQ(previous, (std::vector<std::string>{""}));
    std::string engineName;
    vantrex::toolbox::StyleValue("Page", "Name").getValue(engineName);
    EXPECT_EQ(engineName, "Overview");

    EXPECT_TRUE(page.setName("Overview"));
    EXPECT_EQ(previous.size(), 1u) << "the same name: no engine call, no signal";
}

TEST_F(PageManagerTest, NameTheEngineDoesNotTakeIsRefused)
{
    vsi::PageInterface& page = add("A");
    int changes = 0;
    page.connectNameChanged([&](const std::string&) { ++changes; });
    // The engine's own name is "Untitled" while the page knows none yet: the
    // write changes nothing in the engine and is not taken.
    EXPECT_FALSE(page.setName("Untitled"));
    EXPECT_EQ(page.getName(), "");
    EXPECT_EQ(changes, 0);
}

TEST_F(PageManagerTest, PageFollowsTheEnginesName)
{
    vsi::PageInterface& page = add("A");
    std::vector<std::string> previous;
    page.connectNameChanged([&](const std::string& old) { previous.push_back(old); });
    ASSERT_EQ(vantrex::toolbox::StyleValue("Page", "Name").setValue(std::string("From a macro")),
              SetValueReturnCode_Ok);
    EXPECT_EQ(page.getName(), "From a macro");
    EXPECT_EQ(previous, (std::vector<std::string>{""}));
}

// ---- drawing areas ----

TEST_F(PageManagerTest, AddPageWithADrawingArea)
{
    FakeDrawArea area;
    area.width = 321;
    area.height = 123;
    area.ratio = 2.0;
    spy::Recording calls;
    vsi::PageInterface& page = add("A", &area);
    EXPECT_EQ(page.getGLDrawArea(), &area);
    EXPECT_EQ(area.pageManager, &pages());
    int w = 0, h = 0;
    page.getSize(w, h);
    EXPECT_EQ(w, 321);
    EXPECT_EQ(h, 123);
    EXPECT_EQ(page.getDevicePixelRatio(), 2.0);
    EXPECT_EQ(calls.count("VexEngPageDamaged 1 " + std::to_string(page.getUniqueID())), 1u);

    calls.clear();
    area.expose(false);
    EXPECT_EQ(calls.calls(), (std::vector<std::string>{"VexUtilParentLockStart 1",
                                                       "VexEngPageDamaged 0 " + std::to_string(page.getUniqueID()),
                                                       "VexUtilParentLockFinish"}));
    page.setGLDrawArea(nullptr);
}

TEST_F(PageManagerTest, DrawingAreaBelongsToOnePageAtATime)
{
    FakeDrawArea area;
    vsi::PageInterface& a = add("A", &area);
    vsi::PageInterface& b = add("B");
    std::vector<std::string> log;
    a.connectDrawAreaChanged([&](vsi::GLDrawAreaInterface* previous) {
        log.push_back(std::string("A from ") + (previous == &area ? "area" : "none"));
    });
    b.connectDrawAreaChanged([&](vsi::GLDrawAreaInterface* previous) {
        log.push_back(std::string("B from ") + (previous == &area ? "area" : "none"));
    });
    b.setGLDrawArea(&area);
    EXPECT_EQ(a.getGLDrawArea(), nullptr);
    EXPECT_EQ(b.getGLDrawArea(), &area);
    EXPECT_EQ(log, (std::vector<std::string>{"A from area", "B from none"}));
    b.setGLDrawArea(nullptr);
}

TEST_F(PageManagerTest, DestroyedAreaLeavesThePageOrDeletesIt)
{
    {
        FakeDrawArea area;
        vsi::PageInterface& page = add("A", &area);
        area.destroyed();
        EXPECT_EQ(page.getGLDrawArea(), nullptr);
        EXPECT_EQ(pages().getPageCount(), 1);
    }
    FakeDrawArea area;
    vsi::PageInterface& page = add("B", &area);
    page.setDeleteOnDrawAreaDestroyed(true);
    EXPECT_TRUE(page.isDeleteOnDrawAreaDestroyed());
    signals.log.clear();
    area.destroyed();
    EXPECT_EQ(pages().getPageCount(), 1);
    EXPECT_EQ(signals.log.front(), "destroyed B");
}

TEST_F(PageManagerTest, RedrawAndPrintPreviewMakeThePageCurrentFirst)
{
    vsi::PageInterface& a = add("A");
    add("B");
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE); // a frame on B
    spy::Recording calls;
    EXPECT_FALSE(a.redraw()) << "page A has no frame to draw";
    EXPECT_EQ(pages().getCurrentPage(), &a);
    EXPECT_EQ(calls.count("VexUtilRedraw 1"), 1u);
    a.setPrintPreviewActive(true);
    EXPECT_TRUE(a.isPrintPreviewActive());
}

TEST_F(PageManagerTest, RedrawOfAPageWithAFrame)
{
    vsi::PageInterface& a = add("A");
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    vxsdkbase::testing::clearDamage();
    EXPECT_TRUE(a.redraw());
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(a.getUniqueID()));
}

TEST_F(PageManagerTest, TrackerCountsThePagesOfOneArea)
{
    FakeDrawArea area;
    FakeDrawArea other;
    vsi::intern::GLDrawAreaPageTracker tracker(area);
    tracker.setPageManager(pages());
    add("A", &area);
    EXPECT_EQ(tracker.pageCount(), 1);
    vsi::PageInterface& b = add("B", &other);
    EXPECT_EQ(tracker.pageCount(), 1);
    b.setGLDrawArea(&area); // handed from A to B: A subtracts, B adds
    EXPECT_EQ(tracker.pageCount(), 1);
    vsi::PageInterface& c = add("C", &area); // taken from B, then C is created with it
    EXPECT_EQ(tracker.pageCount(), 1);
    pages().deletePage(c);
    EXPECT_EQ(tracker.pageCount(), 0);

    vsi::intern::GLDrawAreaPageTracker late(other);
    late.setPageManager(pages());
    EXPECT_EQ(late.pageCount(), 0) << "pages that use the area already are not counted";
    b.setGLDrawArea(&other);
    EXPECT_EQ(late.pageCount(), 1);
    b.setGLDrawArea(nullptr);
    EXPECT_EQ(late.pageCount(), 0);
}

TEST_F(PageManagerTest, FocusGainDoesNotChangeTheCurrentPage)
{
    FakeDrawArea area;
    vsi::PageInterface& a = add("A", &area);
    vsi::PageInterface& b = add("B");
    area.focusGained();
    EXPECT_EQ(pages().getCurrentPage(), &b);
    a.setGLDrawArea(nullptr);
}
