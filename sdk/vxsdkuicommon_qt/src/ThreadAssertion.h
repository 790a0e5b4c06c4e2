#pragma once
// The thread checks of the status server and its transport. A failed check
// shows "Failed assertion: ..." in a critical message box (on the GUI
// thread; elsewhere, where no widget may be made, on the Qt message
// output) and the caller carries on.

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

// Passes on the application object's thread.
void assertOnApplicationThread(const char* file, int line);
// Passes on any other thread.
void assertOffApplicationThread(const char* file, int line);

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
