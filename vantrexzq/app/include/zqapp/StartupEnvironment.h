#pragma once
// Small start-up services, each called once by the start-up: the engine's
// home folder, the splash screen, the report of a failed engine start, the
// file-dialog choice, usage statistics and the selection style sheet.

#include <QColor>
#include <QString>

#include <memory>
#include <string>

class QApplication;
class QSplashScreen;
class StartupOptions;

namespace vantrexzq {

class MacroFileRunnerInterface;

// The "-h" value, else the folder above the program's folder.
std::string engineHomeFolder(const StartupOptions& options);
// No "-b", "-exerciser" or "-squish".
bool shouldShowSplash(const StartupOptions& options);
// Creates and shows the splash screen in the slot (an earlier one is deleted).
void showSplashScreen(std::unique_ptr<QSplashScreen>& slot);
// One line on standard output in batch mode, else a critical message box.
void reportStartupError(bool batch, const QString& title, const QString& message);
// Nothing with "-squish" or "-exerciser"; otherwise initialises the
// collector (prompt allowed unless beta, batch or a macro running) and sends
// the start-up information.
void startUsageStatistics(const StartupOptions& options, MacroFileRunnerInterface& runner);
// Native file dialogs unless "-squish"; the program's extended file
// selection dialog with "-squish" or when "USE_WINDOWS_NATIVE_DIALOG" holds
// exactly "NO".
void applyFileDialogPreference(bool squish);
// The choice made by applyFileDialogPreference, for the file loader dialogs.
bool useExtendedFileSelectionDialog();
// Selected list items in the palette's Highlight and BrightText colours.
void applySelectionStyleSheet(QApplication& application);
// The style sheet applySelectionStyleSheet sets for the colours.
QString selectionStyleSheet(const QColor& background, const QColor& text);

// The web analytics property the usage statistics report to.
extern const char* const kUsageTrackingId;

} // namespace vantrexzq
