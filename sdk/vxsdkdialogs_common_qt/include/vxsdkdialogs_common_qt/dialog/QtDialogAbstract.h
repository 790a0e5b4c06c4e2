#pragma once
// The base of every Qt dialog of the SDK dialog libraries and of the main
// program:
// - opened with launch (modal or modeless after the window modality) and
//   closed from code with drop;
// - deletes itself once it has finished (done, close or drop), but never
//   before the main event loop has run once after its construction;
// - is destroyed at the engine's next idle after its relevance turns false,
//   and at once when the engine shutdown begins;
// - saves its persistent states (its size and position by default) every
//   time it finishes and restores them at its first show;
// - gives its button box a Help button while a help action is set;
// - cancelling or closing it keeps the widget with the focus from
//   committing a half-finished edit on its focus-out.
// Every dialog built on it has a QDialogButtonBox among its descendants.
// GUI thread only.

#include <vxsdkdialogs_common_qt/dialog/DialogInterface.h>
#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkcommon/SerializerInterface.h>
#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <boost/shared_ptr.hpp>

#include <QDialog>

class QAbstractButton;
class QAction;
class QDialogButtonBox;
class QPushButton;

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT QtDialogAbstract : public QDialog, public virtual DialogInterface {
    Q_OBJECT
public:
    // A null relevance: the dialog is dropped only by the engine shutdown.
    QtDialogAbstract(QWidget& parent,
                     boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance);
    ~QtDialogAbstract() override;

    // Modeless: shows, raises and activates the dialog under the engine's
    // please-wait state. Modal: runs exec(), with an arrow cursor pushed over
    // any other override cursor for its duration.
    void launch() override;

    // Invalid when QDialog's hint is; else the minimum size, so that
    // adjustSize shrinks every dialog to its minimum.
    QSize sizeHint() const override;

    // The action triggered by the Help button (not owned; null removes the
    // button). Applied at once to a visible dialog, else at the next show.
    virtual void setHelpAction(QAction* action);

    // Size and position persistence is on until this is called with false.
    void setPersistSizeAndPosition(bool persist);

    // Makes button the default (and auto-default) button of the box and
    // every other push button of it not default. A null button picks the
    // last default push button of the first role present among action,
    // accept, apply, yes, no, reset, destructive, reject.
    static void setDefaultButton(QDialogButtonBox& box, QPushButton* button);

    // A modeless dialog closed with its box's Close button finishes
    // accepted (1), letting the focused widget commit.
    void done(int result) override;

public slots:
    void drop() override;

protected:
    // Appended to the states saved at every finish and restored at the
    // first show.
    void addPersistentState(const boost::shared_ptr<vantrex::common::SerializerInterface>& state);

    void showEvent(QShowEvent* event) override;
    // Finishes and lets the window close; QDialog's handling is not run.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void dialogButtonBoxClicked(QAbstractButton* button);
    void mainUILoopMarkerDestroyed();

private:
    class Impl;
    Impl* m_impl;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
