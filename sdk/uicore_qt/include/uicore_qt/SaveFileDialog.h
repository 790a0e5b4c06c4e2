#pragma once
// Save-file dialogs that check the chosen file before they accept it.
//
// launch() runs the file dialog (or takes scripted answers, see
// ScriptedFileDialogAnswers.h) until the user cancels or picks a name whose
// file passes the message handler's check:
//  - nothing there and the folder takes files: accepted;
//  - the file exists: okToOverwriteMessage; yes accepts, no asks again;
//  - the file or its folder refuses writing (files are replaced by writing
//    beside them and renaming, so the folder counts for existing files
//    too): unableToOverwriteMessage; yes asks again, no cancels;
//  - the place cannot be reached: systemAccessError; yes asks again, no
//    cancels.
// A name typed without suffix gets the suffix of the selected filter's first
// pattern ("out" with "PNG Files (*.png)" becomes out.png).
//
// SaveFileQtDialog works on a QExtendedFileDialog, SaveFileWinDialog on an
// ExtendedWinFileDialog; SaveFileDialog picks one of them by
// ExtendedFileDialog::useNativeFileDialog.

#include <uicore_qt/SaveFileMessageHandler.h>
#include <uicore_qt/uicore_qt_export.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QExtendedFileDialog;
class ExtendedWinFileDialog;
class QFileDialog;
class QWidget;

class UICORE_QT_EXPORT SaveFileDialogAbstract : public QObject {
public:
    ~SaveFileDialogAbstract() override;

    // True when a name was accepted, false when the user cancelled.
    virtual bool launch();

    // The accepted file, absolute (UTF-8); empty before an accept.
    std::string selectedFilename() const;
    // The name filter selected in the dialog (UTF-8).
    std::string selectedFilter() const;
    // The number of the selected name filter, from 0 (-1 for none): the
    // writer the filter stands for.
    int selectedWriter() const;

protected:
    // Takes over the file dialog (made with the parent given to the
    // subclass) and the handler (a DefaultSaveFileMessageHandler when null).
    SaveFileDialogAbstract(QExtendedFileDialog* fileDialog, const std::vector<std::string>& filters,
                           int initialFilterIndex, const std::string& fileName,
                           std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler);

    QExtendedFileDialog* fileDialog() const { return m_dialog.data(); }

private:
    QPointer<QExtendedFileDialog> m_dialog;
    std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> m_handler;
    std::string m_selected;
};

class UICORE_QT_EXPORT SaveFileQtDialog : public SaveFileDialogAbstract {
public:
    // filters: one name filter each ("PNG Files (*.png)"); initialFilterIndex
    // selects one of them (from 0); directory may also name a file, whose
    // folder is used.
    SaveFileQtDialog(QWidget* parent, const std::string& title, const std::string& directory,
                     const std::string& fileName, const std::vector<std::string>& filters, int initialFilterIndex,
                     const std::string& helpPage,
                     std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler = nullptr);
    ~SaveFileQtDialog() override;

    QFileDialog* dialog() const;
};

class UICORE_QT_EXPORT SaveFileWinDialog : public SaveFileDialogAbstract {
public:
    SaveFileWinDialog(QWidget* parent, const std::string& title, const std::string& directory,
                      const std::string& fileName, const std::vector<std::string>& filters, int initialFilterIndex,
                      const std::string& helpPage,
                      std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler = nullptr);
    ~SaveFileWinDialog() override;

    ExtendedWinFileDialog* dialog() const;
};

class UICORE_QT_EXPORT SaveFileDialog {
public:
    // filter: name filters separated by ";;", the first one selected.
    SaveFileDialog(QWidget* parent, const std::string& title, const std::string& folder, const std::string& fileName,
                   const std::string& filter, const std::string& helpPage,
                   std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler =
                       std::make_unique<vantrex::DefaultSaveFileMessageHandler>());
    virtual ~SaveFileDialog();

    SaveFileDialog(const SaveFileDialog&) = delete;
    SaveFileDialog& operator=(const SaveFileDialog&) = delete;

    virtual bool launch();
    std::string selectedFilename() const;
    std::string selectedFilter() const;

    // The variant in use: a SaveFileWinDialog or a SaveFileQtDialog.
    SaveFileDialogAbstract& variant() const { return *m_variant; }

private:
    std::unique_ptr<SaveFileDialogAbstract> m_variant;
};
