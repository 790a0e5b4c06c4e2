#pragma once
// Destroys a dialog when it stops making sense: at the engine's next idle
// after its relevance announced a change and answers false there, and at
// once when the engine shutdown begins. A burst of relevance changes costs
// one check at idle; only the answer at that time counts.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace dialogs {
namespace common {

class DialogInterface;

class VXSDKDIALOGS_COMMON_QT_EXPORT DialogDropper {
public:
    // A null relevance never drops the dialog; the shutdown still does. The
    // dialog owns the dropper and deletes it with itself.
    DialogDropper(DialogInterface* dialog,
                  boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance);
    virtual ~DialogDropper();

    DialogDropper(const DialogDropper&) = delete;
    DialogDropper& operator=(const DialogDropper&) = delete;

private:
    class Impl;
    Impl* m_impl;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
