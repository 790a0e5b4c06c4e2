#include <uicore/ProgressBarInterface.h>

namespace vantrex {
namespace ui {

ProgressBarInterface::~ProgressBarInterface() = default;

} // namespace ui
} // namespace vantrex
