#pragma once
// The Qt (non-native) file dialog of the program: a QFileDialog that knows
// its help page, remembers its geometry under a settings key, and checks the
// selected files before it accepts them.
//
// exec() shows the dialog, or, while scripted answers are active (see
// ScriptedFileDialogAnswers.h), takes its answers from there: each answer
// is entered as a user would (filter, then names) and then accept() runs, so
// subclasses see the same calls; when accept() leaves the dialog open, the
// next answer is taken.

#include <uicore_qt/uicore_qt_export.h>

#include <QFileDialog>

#include <string>

class QLineEdit;

namespace vantrex {
namespace ui {
struct ScriptedFileDialogAnswer;
}
} // namespace vantrex

class UICORE_QT_EXPORT QExtendedFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // directory may also name a file: the dialog then opens in its folder
    // with that file entered. filter holds name filters separated by ";;".
    // Texts are UTF-8.
    QExtendedFileDialog(QWidget* parent, const std::string& caption, const std::string& directory,
                        const std::string& filter, const std::string& helpPage, QFileDialog::AcceptMode mode);
    ~QExtendedFileDialog() override;

    int exec() override;

    // With validation on (the default), an open dialog accepts only when
    // every selected name is an existing file: a folder is entered instead,
    // a missing name is reported and the dialog stays open. With validation
    // off it accepts whatever is selected, nothing included. In a save
    // dialog a name without suffix gets the suffix of the selected filter's
    // first pattern ("out" with "PNG Files (*.png)" becomes out.png), and
    // replacing an existing file is asked about first, unless the
    // DontConfirmOverwrite option is set.
    void accept() override;
    void done(int result) override;

    void performSelectedFileValidation(bool on);
    bool selectedFileValidation() const { return m_validate; }

    // The size the dialog takes unless a geometry was stored under its key.
    void setDefaultSize(const QSize& size);
    // Restores the geometry stored under the key (application settings) and
    // stores it there whenever the dialog closes. An empty key stores none.
    void setGeometryPersistenceKey(const QString& key);
    QString geometryPersistenceKey() const { return m_geometryKey; }

    const std::string& helpPage() const { return m_helpPage; }

    // The file name field of the dialog.
    QLineEdit* fileNameEdit() const;

    // The last reason an accept was refused, empty when none.
    QString lastValidationMessage() const { return m_validationMessage; }

    // Enters names as a user would: one name is selected, several are
    // entered quoted. Relative names count from the current folder.
    void enterFileNames(const QStringList& names);

protected:
    // Enters one scripted answer before accept() runs; subclasses add what
    // they offer beyond the plain dialog (call the base first).
    virtual void applyScriptedAnswer(const vantrex::ui::ScriptedFileDialogAnswer& answer);
    // True while exec() runs on scripted answers.
    bool runsScripted() const { return m_scripted; }
    // Tells the user why the selection was refused (a box, or stderr while
    // scripted) and keeps the text.
    void reportValidationProblem(const QString& message);

private:
    int execScripted();

    std::string m_helpPage;
    QString m_geometryKey;
    bool m_validate = true;
    bool m_scripted = false;
    bool m_finished = false;
    QString m_validationMessage;
};
