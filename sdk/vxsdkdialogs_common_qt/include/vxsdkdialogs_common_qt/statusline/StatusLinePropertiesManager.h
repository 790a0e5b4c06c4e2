#pragma once
// The state behind the SDK status line: the engine's status text, its
// running coordinates and progress as properties, fed by the engine through
// the progress-status and running-coordinates services (made current at
// construction), and the relevances that decide what shows:
//   status line     ShowStatusLine
//   continuous      status line and ShowContinuousStatus
//   progress bar    status line and a progress bar requested
//   stop button     status line and an interruptible operation
//   coordinates     status line and ShowCoordinates, while neither the
//                   progress bar nor the stop button shows.

#include <vxsdkdialogs_common_qt/statusline/StatusLinePropertiesGenerated.h>
#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <property/PropertyAbstract.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT StatusLinePropertiesManager {
public:
    using Text = boost::shared_ptr<vantrex::PropertyAbstract<std::string>>;
    using Relevance = boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface>;

    // The property set must outlive the manager.
    explicit StatusLinePropertiesManager(vantrex::sdk::ui::propertymanager::StatusLinePropertiesGenerated& properties);
    virtual ~StatusLinePropertiesManager();

    StatusLinePropertiesManager(const StatusLinePropertiesManager&) = delete;
    StatusLinePropertiesManager& operator=(const StatusLinePropertiesManager&) = delete;

    Text getStatusLineText() const;
    Text getCoordinatesText1() const;
    Text getCoordinatesText2() const;
    boost::shared_ptr<vantrex::PropertyAbstract<int>> getProgressPercent() const;
    Relevance getStatusLineRelevance() const;
    Relevance getContinuousStatusRelevance() const;
    Relevance getProgressBarRelevance() const;
    Relevance getCoordinatesRelevance() const;
    Relevance getStopButtonRelevance() const;

private:
    class Impl;
    Impl* m_impl;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
