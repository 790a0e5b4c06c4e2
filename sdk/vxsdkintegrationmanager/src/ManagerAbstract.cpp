#include <vxsdkintegrationmanager/ManagerAbstract.h>

#include "EventManager.h"

#include <vxsdkintegrationmanager/RenderDeciders.h>
#include <vxsdkintegrationmanager/intern/DialogManager.h>
#include <vxsdkintegrationmanager/intern/PageManager.h>
#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

#include <exception/ExceptionBase.h>
#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxtoolbox/StateChangeEventInterface.h>

#include <vxsdkbase/VexEng.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

bool isEngineQuit(const toolbox::StateChangeEventInterface& event)
{
    return event.stateChange() == StateChange_QuitEngine;
}

std::string upperCased(const char* argument)
{
    return boost::algorithm::to_upper_copy(std::string(argument));
}

} // namespace

ManagerAbstract::ManagerAbstract()
    : m_isInBatchMode(false), m_isEngineInitialized(false), m_isShutdownFinished(true), m_pageManager(nullptr),
      m_eventManager(nullptr), m_dialogManager(nullptr)
{
    m_serviceRepository.reset(new services::intern::ServiceRepository);
    m_pageManager = new intern::PageManager(*this);
    m_glDrawAreaFactory.reset(new intern::RenderlessGLDrawAreaFactory);
    m_pageManager->setGLDrawAreaFactory(m_glDrawAreaFactory.get());
}

ManagerAbstract::~ManagerAbstract()
{
    m_quitActionPerformer.reset();
    delete m_pageManager;
    m_pageManager = nullptr;
    m_glDrawAreaFactory.reset();
    m_serviceRepository.reset();
    for (auto& service : m_defaultServices)
        service.reset();
    m_defaultServices.clear();
}

PageManagerInterface& ManagerAbstract::getPageManager()
{
    return *m_pageManager;
}

EventManagerInterface& ManagerAbstract::getEventManager()
{
    if (!m_eventManager)
        throw ExceptionBase("There is no event manager: it exists from a successful init() until stop().", false);
    return *m_eventManager;
}

DialogManagerInterface& ManagerAbstract::getDialogManager()
{
    if (!m_dialogManager)
        throw ExceptionBase("There is no dialog manager: it exists from a successful init() until stop().", false);
    return *m_dialogManager;
}

services::ServiceRepositoryInterface& ManagerAbstract::getServiceRepository()
{
    return *m_serviceRepository;
}

std::string ManagerAbstract::returnCodeString(ManagerStartReturnCode_e code)
{
    switch (code) {
    case ManagerStartReturnCode_Ok:
        return "Ok";
    case ManagerStartReturnCode_HomeDirectoryNotSpecified:
        return "Home Directory Not Specified";
    case ManagerStartReturnCode_InternalInitializationError:
        return "Internal Initialization Error";
    case ManagerStartReturnCode_EngineNotInitialized:
        return "The Vantrex Engine is not initialized. Call the init() method.";
    default:
        return std::string();
    }
}

bool ManagerAbstract::isEngineInitialized() const
{
    return m_isEngineInitialized;
}

bool ManagerAbstract::isInBatchMode() const
{
    return m_isInBatchMode;
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::translateVexEngInitReturnCode(VexEngInitReturnCode_e code)
{
    if (code == VexEngInitReturnCode_Ok)
        return ManagerStartReturnCode_Ok;
    if (code == VexEngInitReturnCode_InternalError)
        return ManagerStartReturnCode_InternalInitializationError;
    return ManagerStartReturnCode_Invalid;
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::preScanCommandLine(int argc, const char* const* argv,
                                                                             std::string& home)
{
    bool valueMissing = false;
    for (int i = 1; i < argc && argv; ++i) {
        if (!argv[i])
            continue;
        const std::string argument = upperCased(argv[i]);
        if (argument == "-B") {
            m_isInBatchMode = true;
        } else if (argument == "-H") {
            // The value is the next argument unless that is an option itself.
            const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
            if (next && next[0] != '-') {
                home = next;
                ++i;
            } else {
                valueMissing = true;
            }
        }
    }
    return valueMissing || home.empty() ? ManagerStartReturnCode_HomeDirectoryNotSpecified : ManagerStartReturnCode_Ok;
}

void ManagerAbstract::installDefaultServices()
{
    std::vector<std::unique_ptr<services::ServiceInterface>> services = createDefaultServices();
    m_defaultServices.clear();
    m_defaultServices = std::move(services);
    for (auto& service : m_defaultServices)
        if (service)
            getServiceRepository().setService(service.get());
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::initializeEngine(int argc, const char* const* argv,
                                                                           const std::string& home,
                                                                           StateModernizationLevel_e level)
{
    installDefaultServices();
    std::vector<const char*> arguments;
    for (int i = 0; i < argc && argv; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back("-h");
    arguments.push_back(home.c_str());
    const VexEngInitReturnCode_e code =
        VexEngInit(static_cast<int32_t>(arguments.size()), arguments.data(), level);
    return translateVexEngInitReturnCode(code);
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::init(int argc, const char* const* argv,
                                                               std::string homeDirectory,
                                                               StateModernizationLevel_e level)
{
    // An engine life is in progress: a second init would orphan its
    // sub-managers.
    if (!m_isShutdownFinished)
        return ManagerStartReturnCode_InternalInitializationError;

    std::string home = homeDirectory;
    ManagerStartReturnCode_e result = preScanCommandLine(argc, argv, home);
    if (result != ManagerStartReturnCode_Ok)
        return result;

    result = initializeEngine(argc, argv, home, level);
    if (result != ManagerStartReturnCode_Ok) {
        finalShutdown();
        return result;
    }
    m_isEngineInitialized = true;
    m_isShutdownFinished = false;

    subManagersInstantiate();
    subManagersRegisterCallbacks();

    m_quitActionPerformer.reset(new ui::common::StateChangeActionPerformer(
        boost::bind(&ManagerAbstract::fireShutdownInitiated, this), &isEngineQuit));

    if (!m_isInBatchMode && !getApplicationEventMonitor().startMonitoring())
        result = ManagerStartReturnCode_InternalInitializationError;
    return result;
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::init(int argc, const char* const* argv,
                                                               std::string homeDirectory)
{
    return init(argc, argv, homeDirectory, static_cast<StateModernizationLevel_e>(0));
}

ManagerInterface::ManagerStartReturnCode_e ManagerAbstract::start()
{
    if (!m_isEngineInitialized)
        return ManagerStartReturnCode_EngineNotInitialized;
    if (VexEngStartup() != TRUE)
        return ManagerStartReturnCode_InternalInitializationError;
    m_signalEngineStarted();
    return ManagerStartReturnCode_Ok;
}

void ManagerAbstract::fireShutdownInitiated()
{
    if (!m_isEngineInitialized)
        return;
    m_isEngineInitialized = false;
    m_signalEngineShutdownInitiated();
}

void ManagerAbstract::fireShutdownFinished()
{
    if (m_isShutdownFinished)
        return;
    m_isShutdownFinished = true;
    m_signalEngineShutdownFinished();
}

void ManagerAbstract::finalShutdown()
{
    fireShutdownInitiated();
    VexEngInitiateShutdown(TRUE);
    VexEngFinalizeShutdown();
    fireShutdownFinished();
    for (auto& service : m_defaultServices)
        service.reset();
    m_defaultServices.clear();
}

void ManagerAbstract::stop()
{
    // The sub-managers go on every way out of a life: also when the
    // shutdown had finished before, or a listener cut it short.
    if (m_isShutdownFinished) {
        subManagersDestroy();
        return;
    }
    try {
        finalShutdown();
    } catch (...) {
        subManagersDestroy();
        throw;
    }
    subManagersDestroy();
}

void ManagerAbstract::subManagersInstantiate()
{
    // Never over sub-managers that are still there.
    ManagerAbstract::subManagersDestroy();
    m_eventManager = new intern::EventManager(*m_pageManager, getApplicationEventMonitor(),
                                              services::ManagerMiscServiceAbstract::getCurrentInstance());
    m_dialogManager = new intern::DialogManager;
}

void ManagerAbstract::subManagersRegisterCallbacks()
{
    m_pageManager->registerCallbacks();
    if (m_eventManager)
        m_eventManager->registerCallbacks();
}

void ManagerAbstract::subManagersDestroy()
{
    delete m_eventManager;
    m_eventManager = nullptr;
    delete m_dialogManager;
    m_dialogManager = nullptr;
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
