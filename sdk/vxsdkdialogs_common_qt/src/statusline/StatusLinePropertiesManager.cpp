#include <vxsdkdialogs_common_qt/statusline/StatusLinePropertiesManager.h>

#include <property/Property.h>
#include <vxsdkintegrationmanager/services/ProgressStatusService.h>
#include <vxsdkintegrationmanager/services/RunningCoordsService.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkpropertymanager/InvertingRelevance.h>
#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/RelevanceExpression.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace dialogs {
namespace common {

namespace pm = vantrex::sdk::ui::propertymanager;
namespace services = vantrex::sdk::integration::services;

class StatusLinePropertiesManager::Impl {
public:
    class StatusLineProgressService : public services::ProgressStatusServiceAbstract {
    public:
        explicit StatusLineProgressService(Impl& impl) : m_impl(impl) {}
        void setStatusLine(const char* text) override
        {
            vantrex::sdk::integration::GLContextSaveRestore keep;
            m_impl.statusText->setValue(text ? text : "");
        }
        void progressMonitorStart(bool showBar, bool interruptible) override
        {
            vantrex::sdk::integration::GLContextSaveRestore keep;
            m_impl.progressBarRequested->setValue(showBar);
            m_impl.interruptible->setValue(interruptible);
            m_impl.progressPercent->setValue(0);
        }
        void progressMonitorFinish() override
        {
            vantrex::sdk::integration::GLContextSaveRestore keep;
            m_impl.progressBarRequested->setValue(false);
            m_impl.interruptible->setValue(false);
            m_impl.progressPercent->setValue(0);
        }
        void progressMonitorUpdate(int percent) override
        {
            vantrex::sdk::integration::GLContextSaveRestore keep;
            m_impl.progressBarRequested->setValue(true);
            m_impl.progressPercent->setValue(percent);
        }

    private:
        Impl& m_impl;
    };

    class StatusLineRunningCoordsService : public services::RunningCoordsServiceAbstract {
    public:
        explicit StatusLineRunningCoordsService(Impl& impl) : m_impl(impl) {}
        void showRunningCoordinates(const char* first, const char* second) override
        {
            vantrex::sdk::integration::GLContextSaveRestore keep;
            m_impl.coordinates1->setValue(first ? first : "");
            m_impl.coordinates2->setValue(second ? second : "");
        }

    private:
        Impl& m_impl;
    };

    explicit Impl(pm::StatusLinePropertiesGenerated& properties)
    {
        buildRelevances(properties);
        progressService = boost::make_shared<StatusLineProgressService>(*this);
        coordinatesService = boost::make_shared<StatusLineRunningCoordsService>(*this);
        auto& repository = vantrex::sdk::integration::Manager::getInstance().getServiceRepository();
        repository.setService(progressService.get());
        repository.setService(coordinatesService.get());
    }

    void buildRelevances(pm::StatusLinePropertiesGenerated& properties)
    {
        statusLine = boost::make_shared<pm::BooleanPropertyDependentRelevance>(
            boost::shared_ptr<const vantrex::PropertyAbstract<bool>>(properties.getShowStatusLine()));
        continuousStatus = expression({statusLine, booleanRelevance(properties.getShowContinuousStatus())});
        progressBar = expression({statusLine, booleanRelevance(progressBarRequested)});
        stopButton = expression({statusLine, booleanRelevance(interruptible)});
        coordinates = expression({statusLine, booleanRelevance(properties.getShowCoordinates()),
                                  boost::make_shared<pm::InvertingRelevance>(progressBar),
                                  boost::make_shared<pm::InvertingRelevance>(stopButton)});
    }

    static Relevance booleanRelevance(const boost::shared_ptr<vantrex::PropertyAbstract<bool>>& property)
    {
        return boost::make_shared<pm::BooleanPropertyDependentRelevance>(
            boost::shared_ptr<const vantrex::PropertyAbstract<bool>>(property));
    }

    static Relevance expression(std::initializer_list<Relevance> terms)
    {
        auto it = terms.begin();
        auto result = boost::make_shared<pm::RelevanceExpression>(*it);
        for (++it; it != terms.end(); ++it)
            result->aand(*it);
        return Relevance(result);
    }

    Relevance statusLine, continuousStatus, progressBar, stopButton, coordinates;
    Text statusText = boost::make_shared<vantrex::Property<std::string>>();
    Text coordinates1 = boost::make_shared<vantrex::Property<std::string>>();
    Text coordinates2 = boost::make_shared<vantrex::Property<std::string>>();
    boost::shared_ptr<vantrex::PropertyAbstract<bool>> progressBarRequested = boost::make_shared<vantrex::Property<bool>>(false);
    boost::shared_ptr<vantrex::PropertyAbstract<int>> progressPercent = boost::make_shared<vantrex::Property<int>>(0);
    boost::shared_ptr<vantrex::PropertyAbstract<bool>> interruptible = boost::make_shared<vantrex::Property<bool>>(false);
    boost::shared_ptr<StatusLineProgressService> progressService;
    boost::shared_ptr<StatusLineRunningCoordsService> coordinatesService;
};

StatusLinePropertiesManager::StatusLinePropertiesManager(pm::StatusLinePropertiesGenerated& properties)
    : m_impl(new Impl(properties))
{
}

StatusLinePropertiesManager::~StatusLinePropertiesManager()
{
    delete m_impl;
}

StatusLinePropertiesManager::Text StatusLinePropertiesManager::getStatusLineText() const { return m_impl->statusText; }
StatusLinePropertiesManager::Text StatusLinePropertiesManager::getCoordinatesText1() const { return m_impl->coordinates1; }
StatusLinePropertiesManager::Text StatusLinePropertiesManager::getCoordinatesText2() const { return m_impl->coordinates2; }
boost::shared_ptr<vantrex::PropertyAbstract<int>> StatusLinePropertiesManager::getProgressPercent() const
{
    return m_impl->progressPercent;
}
StatusLinePropertiesManager::Relevance StatusLinePropertiesManager::getStatusLineRelevance() const { return m_impl->statusLine; }
StatusLinePropertiesManager::Relevance StatusLinePropertiesManager::getContinuousStatusRelevance() const
{
    return m_impl->continuousStatus;
}
StatusLinePropertiesManager::Relevance StatusLinePropertiesManager::getProgressBarRelevance() const
{
    return m_impl->progressBar;
}
StatusLinePropertiesManager::Relevance StatusLinePropertiesManager::getCoordinatesRelevance() const
{
    return m_impl->coordinates;
}
StatusLinePropertiesManager::Relevance StatusLinePropertiesManager::getStopButtonRelevance() const
{
    return m_impl->stopButton;
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
