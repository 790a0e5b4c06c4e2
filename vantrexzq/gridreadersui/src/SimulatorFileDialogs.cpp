#include <zqgridreadersui/SimulatorFileDialogs.h>

#include <zqgridreadersui/SimulatorFileFilters.h>

#include <zqgrid/GridFileKinds.h>
#include <zqgrid/RunFiles.h>

#include <zqxy/XYLoaderFactory.h>

#include <zqcoreui/WidgetHelpers.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <QDir>
#include <QFileDialog>
#include <QMainWindow>

#include <cstdio>

namespace vantrexzq {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QWidget* parentOrMainWindow(QWidget* parent)
{
    return parent ? parent : static_cast<QWidget*>(getQtMainWindow());
}

// The folder relative names of a scripted answer count from.
QDir startFolder(const std::string& startPath)
{
    const QFileInfo start(fromUtf8(startPath));
    if (startPath.empty())
        return QDir::current();
    return start.isDir() ? QDir(start.filePath()) : start.dir();
}

// The names of a scripted answer (absolute, from the start folder); empty
// for a cancelled dialog.
QStringList scriptedNames(const std::string& startPath, const char* title)
{
    const vantrex::ui::ScriptedFileDialogAnswer answer = vantrex::ui::takeScriptedFileDialogAnswer();
    QStringList names;
    if (answer.kind != vantrex::ui::ScriptedFileDialogAnswer::Kind::Accept) {
        if (answer.kind != vantrex::ui::ScriptedFileDialogAnswer::Kind::Cancel)
            std::fprintf(stderr, "file dialog \"%s\": a yes/no answer where files are asked; cancelling\n", title);
        return names;
    }
    const QDir folder = startFolder(startPath);
    for (const QString& name : answer.names)
        names << QDir::cleanPath(folder.absoluteFilePath(name));
    return names;
}

// Replaces the file name's extension by the old one less its last
// character (".zqgridi" becomes ".zqgrid").
void dropLastExtensionLetter(std::string& path)
{
    const std::string extension = fileExtension(fileNameOf(path), false);
    if (!extension.empty())
        path = replaceExtension(path, extension.substr(0, extension.size() - 1));
}

} // namespace

bool showOpenFileDialog(bool multipleFiles, const std::string& startPath, const std::vector<std::string>& patterns,
                        const std::vector<std::string>& names, int first, std::vector<std::string>& paths,
                        QWidget* parent)
{
    paths.clear();
    const QString filter = fromUtf8(buildFilterString(patterns, names, first));
    const char* caption = multipleFiles ? "Open Files" : "Open File";
    QStringList chosen;
    if (vantrex::ui::scriptedFileDialogAnswersActive()) {
        chosen = scriptedNames(startPath, caption);
        if (!multipleFiles && chosen.size() > 1)
            chosen = chosen.mid(0, 1);
    } else if (multipleFiles) {
        chosen = QFileDialog::getOpenFileNames(parentOrMainWindow(parent), QString::fromLatin1(caption),
                                               fromUtf8(startPath), filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite);
    } else {
        const QString name = QFileDialog::getOpenFileName(parentOrMainWindow(parent), QString::fromLatin1(caption),
                                                          fromUtf8(startPath), filter, nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
        if (!name.isNull())
            chosen << name;
    }
    for (const QString& name : chosen)
        paths.push_back(toUtf8(name));
    return !paths.empty();
}

int chooseVdbCaseFolder(std::string& path, QWidget* parent)
{
    const char* caption = "Select the VDB CASE folder";
    QString answer;
    if (vantrex::ui::scriptedFileDialogAnswersActive()) {
        const QStringList names = scriptedNames(path, caption);
        if (!names.isEmpty())
            answer = names.front();
    } else {
        answer = QFileDialog::getExistingDirectory(parent, QString::fromLatin1(caption), fromUtf8(path),
                                                   QFileDialog::ShowDirsOnly);
    }
    if (answer.isEmpty())
        return 0;
    std::string chosen = toUtf8(answer);
    while (chosen.size() > 1 && chosen.back() == '/')
        chosen.pop_back();
    std::string folder, name;
    splitPath(chosen, folder, name);
    if (name.empty())
        return 0;
    if (upperCaseExtension(name) == "VDB") {
        // The database folder itself: it stands for its one case folder.
        std::vector<std::string> cases;
        if (!listDirectoryFolders(chosen, cases))
            return 0;
        if (cases.size() != 1)
            return -1;
        path = chosen + "/" + cases.front();
        return 1;
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (!startsWith(upperCaseExtension(fileNameOf(folder)), "VDB"))
        return -2;
    path = chosen;
    return 1;
}

namespace {

bool isVdbKind(int kind)
{
    return kind == GridFileVdb || kind == GridFileVdbCase || kind == GridFileVdbCase2;
}

int chooseGrid(int& kind, std::string& path, QWidget* parent, bool withParent)
{
    std::vector<std::string> patterns, names, chosen;
    const int filterKind = !withParent && (kind == GridFileUnknown || isVdbKind(kind)) ? GridFileEclipse : kind;
    const int first = buildGridFileFilters(patterns, names, filterKind);
    if (!showOpenFileDialog(false, path, patterns, names, withParent ? first : -1, chosen,
                            withParent ? parent : nullptr))
        return 0;
    std::string file = chosen.front();
    if (file.empty())
        return 0;
    formattedToBinaryGridName(file);
    if (withParent) {
        if (fileNameOf(file).find(".zqgridi") != std::string::npos)
            file = replaceExtension(file, "zqgrid");
    } else if (fileExtension(fileNameOf(file), true).find("zqgrid") != std::string::npos && file.back() == 'i') {
        dropLastExtensionLetter(file);
    }
    if (!fileExists(file))
        return 0;
    path = file;
    int role = EclipseRoleNone;
    kind = getGridFileType(file, role);
    if (kind == GridFileUnknown || (!withParent && isVdbKind(kind)))
        return -1;
    sourceOfCacheFile(path, kind);
    return 1;
}

} // namespace

int chooseGridFile(int& kind, std::string& path)
{
    return chooseGrid(kind, path, nullptr, false);
}

int chooseGridFileWithParent(int& kind, std::string& path, QWidget* parent)
{
    return chooseGrid(kind, path, parent, true);
}

int chooseXyFile(int& kind, std::string& path, QWidget* parent)
{
    std::vector<std::string> patterns, names, chosen;
    const int first = buildXYFileFilters(patterns, names, kind, false);
    if (!showOpenFileDialog(false, path, patterns, names, first, chosen, parent))
        return 0;
    path = chosen.front();
    kind = XYLoaderAbstractFactory::getFileKind(path);
    return kind == 255 ? -1 : 1;
}

int chooseXyFiles(int kind, const std::string& startPath, std::vector<std::string>& paths, QWidget* parent)
{
    std::vector<std::string> patterns, names;
    buildXYFileFilters(patterns, names, kind, true);
    showOpenFileDialog(true, startPath, patterns, names, -1, paths, parent);
    return static_cast<int>(paths.size());
}

} // namespace vantrexzq
