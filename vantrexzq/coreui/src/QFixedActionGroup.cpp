#include <zqcoreui/QFixedActionGroup.h>

namespace vantrexzq {

QFixedActionGroup::QFixedActionGroup(QObject* parent) : QActionGroup(parent) {}

QFixedActionGroup::~QFixedActionGroup() = default;

void QFixedActionGroup::setActionChecked(QAction* action, bool checked)
{
    if (!action)
        return;
    if (checked) {
        action->setChecked(true);
        return;
    }
    removeAction(action);
    action->setChecked(false);
    addAction(action);
}

} // namespace vantrexzq
