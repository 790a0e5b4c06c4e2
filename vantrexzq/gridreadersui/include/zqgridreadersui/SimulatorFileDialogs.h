#pragma once
// The simulator open-file dialogs: one or several files with the filter
// lists of SimulatorFileFilters.h, a VDB case folder, and the grid and XY
// file choosers built on them. While scripted file-dialog answers are active
// (ZQ_TEST_FILE_DIALOG_ANSWERS, uicore_qt/ScriptedFileDialogAnswers.h) each
// dialog takes the next answer instead of showing itself. Paths are UTF-8;
// a null parent means the main window. GUI thread.

#include <zqgridreadersui/zqgridreadersui_export.h>

#include <string>
#include <vector>

class QWidget;

namespace vantrexzq {

// The open dialog ("Open Files" or "Open File") starting at the path (an
// empty path leaves the folder to Qt), with the filters, the one at first
// shown first. paths is cleared and gets the chosen files in the dialog's
// order; true when at least one was chosen.
ZQGRIDREADERSUI_EXPORT bool showOpenFileDialog(bool multipleFiles, const std::string& startPath,
                                               const std::vector<std::string>& patterns,
                                               const std::vector<std::string>& names, int first,
                                               std::vector<std::string>& paths, QWidget* parent = nullptr);

// The folder dialog "Select the VDB CASE folder" starting at path: 1 a case
// folder was chosen (path becomes it; a top-level ".vdb" folder of exactly
// one case folder stands for that one); 0 cancelled or the folder cannot be
// listed (path unchanged); -1 a top-level ".vdb" folder without exactly one
// case folder; -2 a folder that is no VDB case folder.
ZQGRIDREADERSUI_EXPORT int chooseVdbCaseFolder(std::string& path, QWidget* parent = nullptr);

// The grid file dialog (filters in list order, the main window as parent):
// 1 with path and kind those of the file chosen (a cache file turned into
// its source, a formatted Eclipse grid name into the binary one, a picked
// ".zqgridi" into its ".zqgrid"); 0 nothing chosen or the file does not
// exist; -1 a file of an unknown or VDB kind.
ZQGRIDREADERSUI_EXPORT int chooseGridFile(int& kind, std::string& path);
// As chooseGridFile with the kind's filter first and the parent; VDB kinds
// are accepted, only an unknown kind gives -1.
ZQGRIDREADERSUI_EXPORT int chooseGridFileWithParent(int& kind, std::string& path, QWidget* parent);

// One XY file with the filter of the kind first: 1 with path and kind those
// of the file chosen, 0 nothing chosen, -1 a file of no XY kind.
ZQGRIDREADERSUI_EXPORT int chooseXyFile(int& kind, std::string& path, QWidget* parent);
// Several XY files (the XY list files offered too), filters in list order;
// the number chosen.
ZQGRIDREADERSUI_EXPORT int chooseXyFiles(int kind, const std::string& startPath, std::vector<std::string>& paths,
                                         QWidget* parent);

} // namespace vantrexzq
