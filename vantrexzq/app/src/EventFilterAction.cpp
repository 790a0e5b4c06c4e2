#include <zqapp/EventFilterAction.h>

namespace vantrexzq {
namespace ui {

EventFilterAction::EventFilterAction(const Action& action, QObject* parent)
    : QObject(parent), m_action(std::make_unique<Action>(action))
{
}

EventFilterAction::~EventFilterAction() = default;

bool EventFilterAction::eventFilter(QObject* watched, QEvent* event)
{
    return *m_action ? (*m_action)(watched, event) : false;
}

} // namespace ui
} // namespace vantrexzq
