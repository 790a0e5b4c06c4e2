#pragma once
// A confirmation dialog with the dialog base's behaviour: a word-wrapped
// message above OK and Cancel; OK runs the action, then closes the dialog.
// An action that fails (an empty one included) is shown to the user and the
// dialog stays open.

#include <vxsdkdialogs_common_qt/dialog/QtDialogAbstract.h>

#include <property/SignalConnect.h>

#include <boost/function.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT MessageBoxDialog : public QtDialogAbstract {
    Q_OBJECT
public:
    MessageBoxDialog(QWidget& parent, const boost::function<void()>& action, const std::string& message,
                     boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance);
    // Sends the destroyed signal first, while the form still exists.
    ~MessageBoxDialog() override;

    // The text of the OK button (UTF-8).
    void setActionButtonText(const std::string& text);

    void accept() override;

    template <typename Slot>
    boost::signals2::connection connectDestroyed(const Slot& slot)
    {
        auto c = vantrex::detail::connectUniqueInGroupOne(m_destroyed, slot);
        signalDestroyedConnected();
        return c;
    }

private:
    virtual void signalDestroyedConnected();

    boost::signals2::signal<void()> m_destroyed;
    class Form;
    std::unique_ptr<Form> m_form;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
