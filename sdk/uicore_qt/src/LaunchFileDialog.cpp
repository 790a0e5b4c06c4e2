#include <uicore_qt/LaunchFileDialog.h>

#include <uicore_qt/MainWindow.h>
#include <uicore_qt/QExtendedFileDialog.h>

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QString>

namespace vantrex {
namespace ui {

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

// Where the dialog starts: a start name with a folder part is used as it
// is; a bare name goes into the remembered folder.
std::string startPath(const std::vector<std::string>& startNames)
{
    const QString name = startNames.empty() ? QString() : QString::fromStdString(startNames.front());
    if (name.isEmpty())
        return lastFolder().toStdString();
    if (name.contains(QLatin1Char('/')) || lastFolder().isEmpty())
        return name.toStdString();
    return QDir(lastFolder()).filePath(name).toStdString();
}

} // namespace

bool LaunchFileDialog(std::vector<std::string>& selectedFiles, int& filterIndex, const std::string& title,
                      const std::vector<std::string>& filters, const std::vector<std::string>& startNames,
                      bool saveMode, bool multipleFiles, int options)
{
    QStringList names;
    for (const std::string& entry : filters)
        for (const QString& part : QString::fromStdString(entry).split(QStringLiteral(";;"), Qt::SkipEmptyParts))
            if (!part.trimmed().isEmpty())
                names << part.trimmed();

    QExtendedFileDialog dialog(findMainWindow(), title, startPath(startNames), std::string(), std::string(),
                               saveMode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOptions(QFileDialog::Options(options) | QFileDialog::DontUseNativeDialog);
    if (saveMode)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(multipleFiles ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        if (filterIndex >= 0 && filterIndex < names.size())
            dialog.selectNameFilter(names.at(filterIndex));
    }

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    selectedFiles.clear();
    for (const QString& file : chosen)
        selectedFiles.push_back(QFileInfo(file).absoluteFilePath().toStdString());
    filterIndex = names.isEmpty() ? 0 : qMax(0, names.indexOf(dialog.selectedNameFilter()));
    lastFolder() = QFileInfo(chosen.front()).absolutePath();
    return true;
}

} // namespace ui
} // namespace vantrex
