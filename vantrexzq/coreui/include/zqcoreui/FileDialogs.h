#pragma once
// File and folder names asked of the user with the Qt file dialogs. Paths
// come back as UTF-8; names handed on to the engine come back as engine
// strings or string lists. A cancelled dialog leaves every output as it was.
// A null parent means the application's main window. Main thread; no engine
// lock is taken.

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace vantrexzq {

// The plain save dialog (no options).
ZQCORE_EXPORT bool getSaveFileNameDialog(const std::string& caption, const std::string& start,
                                         const std::string& filter, std::string& result, QWidget* parent = nullptr);
ZQCORE_EXPORT bool chooseDirectory(const std::string& caption, const std::string& start, std::string& result,
                                   QWidget* parent = nullptr);

// The caption followed by "(<pattern>)", or the caption alone without a
// pattern.
ZQCORE_EXPORT QString fileNameDialogFilter(const char* caption, const char* pattern);
// Save (or open) dialog for the engine, which asks about overwriting itself.
// On true the result is an engine string the caller frees with
// VexUtilStringDealloc.
ZQCORE_EXPORT bool getFileNameDialog(bool save, char** result, const char* caption, const char* start,
                                     const char* pattern, QWidget* parent = nullptr);

// "<description> (<pattern>);;".
ZQCORE_EXPORT QString makeFileFilterEntry(const QString& description, const QString& pattern);
// One entry per (description, pattern) pair in list order, then
// "All Files (*)"; pairs beyond the shorter list are left out.
ZQCORE_EXPORT QString makeFileFilterText(const StringList_s* patterns, const StringList_s* descriptions);
// The open dialog for one or several files, starting in the first start
// name. On true the result is a new engine string list of the chosen names.
ZQCORE_EXPORT bool getOpenFileNamesDialog(bool multiple, const StringList_s* startNames,
                                          const StringList_s* patterns, const StringList_s* descriptions,
                                          VexArbParam_t unused, StringList_s** result, QWidget* parent = nullptr);

// A save dialog that starts at the path remembered under the settings key
// (the default path the first time) and remembers the chosen name there;
// the filter index is the one to select first, then the one selected.
ZQCORE_EXPORT bool launchRememberedFileDialog(std::string& result, int& filterIndex, const std::string& title,
                                              const std::vector<std::string>& filters,
                                              const std::string& defaultPath, const std::string& settingsKey);

} // namespace vantrexzq
