#pragma once
// Answers for the file dialogs of this library, read from the environment
// so that tests and batch runs need no user.
//
// While the variable ZQ_TEST_FILE_DIALOG_ANSWERS is set (even to an empty
// text), no file dialog and none of its questions is shown: each takes the
// next answer from the variable instead, and the variable keeps the answers
// not taken yet (child processes inherit them). Unset, the dialogs are
// ordinary Qt dialogs.
//
// The variable holds one answer per line; blank lines are skipped:
//   cancel                the dialog is cancelled
//   yes | no              the answer to a question of the dialog (replace an
//                         existing file? choose another location?)
//   [filter=N;][option=K;]NAME[|NAME...]
//                         the dialog is accepted with these files: N picks
//                         the name filter (counted from 0) before the names
//                         are entered, K the accept option of the "native"
//                         dialog (its identifier), NAME a file name, relative
//                         names counting from the dialog's folder; several
//                         names are separated by "|". A bare "filter=N;"
//                         accepts with nothing typed.
// When the answers run out, a dialog is cancelled and a question answered
// "no". An answer of the wrong kind (a file where a question is asked) is
// taken and counts as "cancel" or "no"; the dialog says so on stderr.

#include <uicore_qt/uicore_qt_export.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace vantrex {
namespace ui {

struct UICORE_QT_EXPORT ScriptedFileDialogAnswer {
    enum class Kind { Accept, Cancel, Yes, No };

    Kind kind = Kind::Cancel;
    QStringList names;     // Accept: the file names, as written
    int filterIndex = -1;  // Accept: the name filter to select, -1 to keep
    int acceptOption = -1; // Accept: the accept option, -1 for the default
    bool hasAcceptOption = false;
};

// The name of the variable.
UICORE_QT_EXPORT const char* scriptedFileDialogAnswersVariable();

// True while the variable is set.
UICORE_QT_EXPORT bool scriptedFileDialogAnswersActive();

// Takes the next answer and writes the rest back to the variable. An
// exhausted list gives Cancel. Only meaningful while active.
UICORE_QT_EXPORT ScriptedFileDialogAnswer takeScriptedFileDialogAnswer();

// Parses one answer line (exposed for tests).
UICORE_QT_EXPORT ScriptedFileDialogAnswer parseScriptedFileDialogAnswer(const QString& line);

// Asks a yes/no question: from the scripted answers while they are active,
// else with a question box over parent. True for yes.
UICORE_QT_EXPORT bool askFileDialogQuestion(QWidget* parent, const QString& title, const QString& text);

} // namespace ui
} // namespace vantrex
