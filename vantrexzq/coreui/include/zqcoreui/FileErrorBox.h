#pragma once
// The program's modal report of a failed file write. GUI thread.

#include <string>

namespace vantrexzq {

// A critical message box without parent: the title, the text, one OK
// button and the detailed text on request; returns when the user closes it.
// While the engine runs in batch mode the three texts go to the standard
// output instead.
void showErrorMessageBox(const std::string& title, const std::string& text, const std::string& detailedText);

// "Error writing file <name>" under the title "File I/O Error".
void showFileWriteError(const std::string& fileName, const std::string& detailedText);

} // namespace vantrexzq
