#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QTextFieldObservable.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

QTextFieldObservable::QTextFieldObservable(QLineEdit* lineEdit, std::function<bool()> commit)
    : m_lineEdit(lineEdit), m_commit(std::move(commit))
{
    m_lineEdit->installEventFilter(this);
}

QTextFieldObservable::~QTextFieldObservable()
{
    m_lineEdit->removeEventFilter(this);
}

bool QTextFieldObservable::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            commit();
    } else if (event->type() == QEvent::FocusOut) {
        commit();
    }
    return false;
}

void QTextFieldObservable::commit()
{
    // The commit may move the focus back to the line edit.
    if (m_committing || !m_commit)
        return;
    m_committing = true;
    try {
        m_lastResult = m_commit();
    } catch (const std::exception& failure) {
        m_lastResult = false;
        showBindingFailure(failure);
    }
    m_committing = false;
}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
