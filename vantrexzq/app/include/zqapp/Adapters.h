#pragma once
// The program's own message box (several buttons, a detailed text, the
// product's title, an arrow cursor while it waits) and the task progress
// shown in the main window's status line.

#include <uicore/TaskProgress.h>

#include <QMessageBox>

#include <memory>
#include <string>

namespace vantrexzq {

class MessageBoxDialog : public QMessageBox {
public:
    // Modal, over the main window, with selectable text and the title
    // "Vantrex ZQ".
    MessageBoxDialog(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons);
    ~MessageBoxDialog() override;
    // The standard button that closed the box.
    int exec() override;
};

// A task progress over the status line of the main window: bar, text and
// Stop button, counted as the program's own progress. Shows nothing in
// batch mode or without a main window.
std::unique_ptr<vantrex::ui::TaskProgress> makeTaskProgress(const std::string& text, long long numberOfSteps);

} // namespace vantrexzq
