#include "TestSupport.h"

namespace itest {

void FakeDrawArea::move(int x, int y, int button, int modifiers)
{
    vsi::intern::MouseEvent event(static_cast<vsi::MouseEventInterface::MouseButton_e>(button), x, y, modifiers);
    m_signalMouseMoved(event);
}

void FakeDrawArea::press(int button, int x, int y, int modifiers)
{
    vsi::intern::MouseEvent event(static_cast<vsi::MouseEventInterface::MouseButton_e>(button), x, y, modifiers);
    m_signalButtonPressed(event);
}

void FakeDrawArea::doublePress(int button, int x, int y, int modifiers)
{
    vsi::intern::MouseEvent event(static_cast<vsi::MouseEventInterface::MouseButton_e>(button), x, y, modifiers);
    m_signalButtonDoublePressed(event);
}

void FakeDrawArea::release(int button, int x, int y, int modifiers)
{
    vsi::intern::MouseEvent event(static_cast<vsi::MouseEventInterface::MouseButton_e>(button), x, y, modifiers);
    m_signalButtonReleased(event);
}

void FakeDrawArea::keyPress(int key, int modifiers)
{
    vsi::intern::KeyEvent event(key, modifiers);
    m_signalKeyPressed(event);
}

void FakeDrawArea::keyRelease(int key, int modifiers)
{
    vsi::intern::KeyEvent event(key, modifiers);
    m_signalKeyReleased(event);
}

void FakeMonitor::runBusyPass()
{
    const spy::Registered& r = spy::registered();
    ASSERT_NE(r.busyEvents, nullptr) << "no busy-events callback registered";
    r.busyEvents(r.busyEventsClient);
}

TestManager::TestManager() : monitor_(new FakeMonitor(*this)) {}

TestManager::~TestManager() = default;

std::vector<std::unique_ptr<vsi::services::ServiceInterface>> TestManager::createDefaultServices() const
{
    auto* self = const_cast<TestManager*>(this);
    ++self->servicesCreated;
    std::vector<std::unique_ptr<vsi::services::ServiceInterface>> services;
    auto* box = new FakeMessageBoxService;
    auto* misc = new FakeMiscService;
    self->messageBox = box;
    self->misc = misc;
    services.emplace_back(box);
    services.emplace_back(misc);
    return services;
}

void ManagerTest::SetUp()
{
    EngineTest::SetUp();
    manager_.reset(new TestManager);
}

void ManagerTest::TearDown()
{
    // Stopped, so that the sub-managers go with the test (a test may have
    // destroyed its manager itself).
    if (manager_)
        manager_->stop();
    manager_.reset();
    EngineTest::TearDown();
}

vsi::ManagerInterface::ManagerStartReturnCode_e ManagerTest::init(std::vector<std::string> options)
{
    return init(options, home_);
}

vsi::ManagerInterface::ManagerStartReturnCode_e ManagerTest::init(std::vector<std::string> options,
                                                                 const std::string& home)
{
    std::vector<std::string> args = {"vantrexzq"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    return manager().init(static_cast<int>(argv.size()), argv.data(), home);
}

} // namespace itest
