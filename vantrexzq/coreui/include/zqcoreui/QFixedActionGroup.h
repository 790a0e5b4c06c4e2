#pragma once
// An exclusive action group whose checked action can be unchecked, leaving
// none checked (the main window's mouse-mode actions).

#include <QActionGroup>

namespace vantrexzq {

class QFixedActionGroup : public QActionGroup {
    Q_OBJECT
public:
    explicit QFixedActionGroup(QObject* parent);
    ~QFixedActionGroup() override;

    // Checked true checks the action; false unchecks it, even as the checked
    // action of an exclusive group.
    virtual void setActionChecked(QAction* action, bool checked);
};

} // namespace vantrexzq
