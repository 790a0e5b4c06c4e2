#pragma once
// Calls a commit function when the user has finished editing a line edit:
// on Return or Enter and when the line edit loses the focus, whatever its
// validator thinks of the text (the commit function decides). The line edit
// must outlive the observable.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <QObject>

#include <functional>

class QLineEdit;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

class VXSDKPROPERTYBINDINGS_QT_EXPORT QTextFieldObservable : public QObject {
    Q_OBJECT
public:
    // commit returns true when the text was taken.
    QTextFieldObservable(QLineEdit* lineEdit, std::function<bool()> commit);
    ~QTextFieldObservable() override;

    // The result of the last commit (true before the first).
    bool lastCommitTaken() const { return m_lastResult; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();

    QLineEdit* m_lineEdit;
    std::function<bool()> m_commit;
    bool m_committing = false;
    bool m_lastResult = true;
};

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
