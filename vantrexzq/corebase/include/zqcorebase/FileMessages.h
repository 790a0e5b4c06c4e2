#pragma once
// Messages of the file layer meant for the user (file errors, XML errors).
// The application installs a handler that shows them in its message box;
// without one they are written to standard error. Safe from any thread.

#include <zqcorebase/zqcorebase_export.h>

#include <functional>
#include <string>

namespace vantrexzq {

// Message box types: 0 error, 1 warning, 2 information.
enum FileMessageType { FileMessageError = 0, FileMessageWarning = 1, FileMessageInformation = 2 };

using FileMessageHandler = std::function<void(int type, const std::string& text)>;

// Installs the handler (an empty one restores standard error) and returns the
// one it replaces.
ZQCOREBASE_EXPORT FileMessageHandler setFileMessageHandler(FileMessageHandler handler);
// Shows the text as it is (it is never used as a format).
ZQCOREBASE_EXPORT void showFileMessage(int type, const std::string& text);

} // namespace vantrexzq
