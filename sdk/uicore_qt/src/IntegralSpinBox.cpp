#include <uicore_qt/IntegralSpinBox.h>

namespace vantrex {
namespace ui {

IntegralSpinBox::IntegralSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

IntegralSpinBox::~IntegralSpinBox() = default;

} // namespace ui
} // namespace vantrex
