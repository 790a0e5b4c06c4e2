#pragma once
// The program's open-file dialog: the "native" variant
// (ExtendedWinFileDialog) while native dialogs are allowed, else the Qt
// variant (QExtendedFileDialog). The switch is process-wide and read when a
// dialog is built; it starts allowed.

#include <uicore_qt/QExtendedFileDialog.h>
#include <uicore_qt/uicore_qt_export.h>

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include <string>

class UICORE_QT_EXPORT ExtendedFileDialog {
public:
    ExtendedFileDialog(QWidget* parent, const std::string& caption, const std::string& directory,
                       const std::string& filter, const std::string& helpPage, QFileDialog::AcceptMode mode);
    virtual ~ExtendedFileDialog();

    ExtendedFileDialog(const ExtendedFileDialog&) = delete;
    ExtendedFileDialog& operator=(const ExtendedFileDialog&) = delete;

    static bool useNativeFileDialog();
    static void setUseNativeFileDialog(bool use);

    void selectFile(const std::string& fileName);
    void selectNameFilter(const QString& filter);
    void setFileMode(QFileDialog::FileMode mode);
    // QDialog::Accepted (1) or QDialog::Rejected (0).
    virtual int exec();
    QStringList selectedFiles() const;
    QString selectedNameFilter() const;

    // The dialog in use: an ExtendedWinFileDialog or a QExtendedFileDialog.
    QExtendedFileDialog* dialog() const { return m_dialog.data(); }
    bool isNative() const { return m_native; }

private:
    // Owned; also a child window of the parent, which may delete it first.
    QPointer<QExtendedFileDialog> m_dialog;
    bool m_native;
};
