#pragma once
// Any callable as a Qt event filter: install the object on a widget and every
// event reaching it goes to the action, whose answer decides whether the
// event is consumed. An empty action consumes nothing.

#include <QObject>

#include <functional>
#include <memory>

namespace vantrexzq {
namespace ui {

class EventFilterAction : public QObject {
public:
    using Action = std::function<bool(QObject* watched, QEvent* event)>;
    EventFilterAction(const Action& action, QObject* parent);
    ~EventFilterAction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Action> m_action;
};

} // namespace ui
} // namespace vantrexzq
