// The notifier of engine state changes that this library's engine-bound
// properties follow: mode 3 (whole events), delivered under the engine
// parent lock. Private to the library.
#pragma once

#include <vxtoolbox/StateChangeNotifier.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

// Created on the first call; lives until the process ends.
vantrex::toolbox::StateChangeNotifier& libraryStateChangeNotifier();

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
