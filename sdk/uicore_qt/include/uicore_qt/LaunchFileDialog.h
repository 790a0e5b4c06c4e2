#pragma once
// Runs a file dialog for a file to open or save and hands back the names
// chosen.

#include <uicore_qt/uicore_qt_export.h>

#include <string>
#include <vector>

namespace vantrex {
namespace ui {

// selectedFiles: replaced by the absolute names chosen (UTF-8), untouched
//   when the dialog is cancelled.
// filterIndex: in, the filter to select first (from 0; out of range keeps
//   the first); out, the filter selected when the dialog was accepted.
// title: the window title.
// filters: name filters; an entry may hold several separated by ";;", and
//   the index counts them all.
// startNames: the first entry is where the dialog starts: a folder, a file
//   (its folder, with the file entered) or a bare file name. With no folder
//   given, the dialog starts in the folder of the last accepted dialog of
//   this process.
// saveMode: a save dialog (any name; replacing an existing file is asked
//   about unless options holds QFileDialog::DontConfirmOverwrite), else an
//   open dialog for existing files.
// multipleFiles: an open dialog takes several files.
// options: QFileDialog::Options bits.
// Answers true when the dialog was accepted.
UICORE_QT_EXPORT bool LaunchFileDialog(std::vector<std::string>& selectedFiles, int& filterIndex,
                                       const std::string& title, const std::vector<std::string>& filters,
                                       const std::vector<std::string>& startNames, bool saveMode,
                                       bool multipleFiles, int options);

} // namespace ui
} // namespace vantrex
