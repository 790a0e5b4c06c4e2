#include <uicore_qt/SaveFileDialog.h>

#include "FileAccess.h"

#include <uicore_qt/ExtendedFileDialog.h>
#include <uicore_qt/ExtendedWinFileDialog.h>
#include <uicore_qt/QExtendedFileDialog.h>
#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <QFile>
#include <QFileInfo>

using uicore_qt_detail::WriteCheck;


SaveFileDialogAbstract::SaveFileDialogAbstract(QExtendedFileDialog* fileDialog,
                                               const std::vector<std::string>& filters, int initialFilterIndex,
                                               const std::string& fileName,
                                               std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler)
    : m_dialog(fileDialog)
    , m_handler(handler ? std::move(handler) : std::make_unique<vantrex::DefaultSaveFileMessageHandler>())
{
    fileDialog->setAcceptMode(QFileDialog::AcceptSave);
    fileDialog->setFileMode(QFileDialog::AnyFile);
    // The handler's check replaces the dialog's own question.
    fileDialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList names;
    for (const std::string& filter : filters)
        names << QString::fromStdString(filter);
    if (!names.isEmpty())
        fileDialog->setNameFilters(names);
    if (initialFilterIndex >= 0 && initialFilterIndex < names.size())
        fileDialog->selectNameFilter(names.at(initialFilterIndex));
    if (!fileName.empty())
        fileDialog->selectFile(QString::fromStdString(fileName));
}

SaveFileDialogAbstract::~SaveFileDialogAbstract()
{
    delete m_dialog.data();
}

bool SaveFileDialogAbstract::launch()
{
    m_selected.clear();
    QExtendedFileDialog* dialog = m_dialog.data();
    if (!dialog)
        return false;
    const QString title = dialog->windowTitle();
    for (;;) {
        if (dialog->exec() != QDialog::Accepted)
            return false;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return false;
        const std::string chosen = QFileInfo(files.front()).absoluteFilePath().toStdString();
        const std::string target = m_handler->filenameToCheck(chosen);
        const WriteCheck check =
            uicore_qt_detail::checkWritable(QFile::encodeName(QString::fromStdString(target)).toStdString());
        switch (check.verdict) {
        case WriteCheck::Verdict::Free:
            m_selected = chosen;
            return true;
        case WriteCheck::Verdict::Exists:
            if (vantrex::ui::askFileDialogQuestion(dialog, title,
                                                   QString::fromStdString(m_handler->okToOverwriteMessage()))) {
                m_selected = chosen;
                return true;
            }
            break;
        case WriteCheck::Verdict::NotWritable:
            if (!vantrex::ui::askFileDialogQuestion(dialog, title,
                                                    QString::fromStdString(m_handler->unableToOverwriteMessage())))
                return false;
            break;
        case WriteCheck::Verdict::AccessError:
            if (!vantrex::ui::askFileDialogQuestion(
                    dialog, title, QString::fromStdString(m_handler->systemAccessError(check.errorText))))
                return false;
            break;
        }
    }
}

std::string SaveFileDialogAbstract::selectedFilename() const
{
    return m_selected;
}

std::string SaveFileDialogAbstract::selectedFilter() const
{
    return m_dialog ? m_dialog->selectedNameFilter().toStdString() : std::string();
}

int SaveFileDialogAbstract::selectedWriter() const
{
    return m_dialog ? m_dialog->nameFilters().indexOf(m_dialog->selectedNameFilter()) : -1;
}

SaveFileQtDialog::SaveFileQtDialog(QWidget* parent, const std::string& title, const std::string& directory,
                                   const std::string& fileName, const std::vector<std::string>& filters,
                                   int initialFilterIndex, const std::string& helpPage,
                                   std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler)
    : SaveFileDialogAbstract(
          new QExtendedFileDialog(parent, title, directory, std::string(), helpPage, QFileDialog::AcceptSave),
          filters, initialFilterIndex, fileName, std::move(handler))
{
}

SaveFileQtDialog::~SaveFileQtDialog() = default;

QFileDialog* SaveFileQtDialog::dialog() const
{
    return fileDialog();
}

SaveFileWinDialog::SaveFileWinDialog(QWidget* parent, const std::string& title, const std::string& directory,
                                     const std::string& fileName, const std::vector<std::string>& filters,
                                     int initialFilterIndex, const std::string& helpPage,
                                     std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler)
    : SaveFileDialogAbstract(new ExtendedWinFileDialog(parent, title, directory, std::string(), helpPage,
                                                       QFileDialog::AcceptSave, false),
                             filters, initialFilterIndex, fileName, std::move(handler))
{
}

SaveFileWinDialog::~SaveFileWinDialog() = default;

ExtendedWinFileDialog* SaveFileWinDialog::dialog() const
{
    return static_cast<ExtendedWinFileDialog*>(fileDialog());
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const std::string& title, const std::string& folder,
                               const std::string& fileName, const std::string& filter, const std::string& helpPage,
                               std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler)
{
    std::vector<std::string> filters;
    for (const QString& part : QString::fromStdString(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            filters.push_back(trimmed.toStdString());
    }
    if (ExtendedFileDialog::useNativeFileDialog())
        m_variant = std::make_unique<SaveFileWinDialog>(parent, title, folder, fileName, filters, 0, helpPage,
                                                        std::move(handler));
    else
        m_variant = std::make_unique<SaveFileQtDialog>(parent, title, folder, fileName, filters, 0, helpPage,
                                                       std::move(handler));
}

SaveFileDialog::~SaveFileDialog() = default;

bool SaveFileDialog::launch()
{
    return m_variant->launch();
}

std::string SaveFileDialog::selectedFilename() const
{
    return m_variant->selectedFilename();
}

std::string SaveFileDialog::selectedFilter() const
{
    return m_variant->selectedFilter();
}
