#pragma once
// Actions whose enabled state follows a relevance: turned off at once when
// the relevance turns false, on again only at the engine's next idle (a
// burst of changes costs one evaluation there). Triggering runs perform();
// a std::exception it throws becomes the engine error message
// "Error while performing the requested operation.\n\nReason: <what>"
// (at most 4096 characters) and the action stays usable.
//
// (The main program's own menu actions have a base of their own in the
// main program's namespace.)

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <QAction>

#include <memory>
#include <string>

class VXSDKDIALOGS_COMMON_QT_EXPORT UIActionAbstract : public QAction {
    Q_OBJECT
public:
    // A null relevance: always enabled.
    UIActionAbstract(const std::string& text, QObject& parent,
                     boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance);
    ~UIActionAbstract() override;

protected:
    boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance();

private slots:
    void performSlot();

private:
    virtual void perform() = 0;

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// An action that runs a callback and, while its relevance is false, shows
// a status tip that explains why it cannot be used (empty while it can;
// this follows the relevance at once).
class VXSDKDIALOGS_COMMON_QT_EXPORT UIAction : public UIActionAbstract {
    Q_OBJECT
public:
    // Owned by the parent.
    static UIAction* createAction(const QString& text, QObject& parent, const boost::function<void()>& callback,
                                  boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance,
                                  const QString& statusHelp);
    ~UIAction() override;

private:
    UIAction(const QString& text, QObject& parent, const boost::function<void()>& callback,
             boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance,
             const QString& statusHelp);

    // An empty callback throws boost::bad_function_call.
    void perform() override;
    void checkToShowStatusHelp();

    class Impl;
    std::unique_ptr<Impl> m_impl;
};
