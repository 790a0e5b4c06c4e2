#include <uicore_qt/QExtendedFileDialog.h>

#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <appsettings/ApplicationSettings.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <cstdio>

using vantrex::ui::ScriptedFileDialogAnswer;

namespace {

// The suffix of a filter's first pattern: "PNG Files (*.png)" gives "png";
// "(*)" or a pattern with wildcards in its suffix gives none.
QString suffixOfFilter(const QString& filter)
{
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = patterns.match(filter);
    const QString list = match.hasMatch() ? match.captured(1) : filter;
    const QString first = list.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = first.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ||
        suffix.contains(QLatin1Char('[')) || suffix.contains(QLatin1Char('.')))
        return QString();
    return suffix;
}

} // namespace

QExtendedFileDialog::QExtendedFileDialog(QWidget* parent, const std::string& caption, const std::string& directory,
                                         const std::string& filter, const std::string& helpPage,
                                         QFileDialog::AcceptMode mode)
    : QFileDialog(parent)
    , m_helpPage(helpPage)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowTitle(QString::fromStdString(caption));
    setAcceptMode(mode);
    if (!filter.empty())
        setNameFilter(QString::fromStdString(filter));
    const QString start = QString::fromStdString(directory);
    if (!start.isEmpty()) {
        const QFileInfo info(start);
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
        } else if (info.absoluteDir().exists()) {
            setDirectory(info.absolutePath());
            if (!info.fileName().isEmpty())
                selectFile(info.fileName());
        } else {
            setDirectory(start);
        }
    }
}

QExtendedFileDialog::~QExtendedFileDialog() = default;

QLineEdit* QExtendedFileDialog::fileNameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void QExtendedFileDialog::performSelectedFileValidation(bool on)
{
    m_validate = on;
}

void QExtendedFileDialog::setDefaultSize(const QSize& size)
{
    resize(size);
}

void QExtendedFileDialog::setGeometryPersistenceKey(const QString& key)
{
    m_geometryKey = key;
    if (key.isEmpty())
        return;
    const QByteArray geometry = ApplicationSettings::getInstance().getByteArrayValue(key.toStdString());
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

int QExtendedFileDialog::exec()
{
    if (vantrex::ui::scriptedFileDialogAnswersActive())
        return execScripted();
    return QFileDialog::exec();
}

int QExtendedFileDialog::execScripted()
{
    m_scripted = true;
    setResult(QDialog::Rejected);
    for (;;) {
        const ScriptedFileDialogAnswer answer = vantrex::ui::takeScriptedFileDialogAnswer();
        m_finished = false;
        if (answer.kind != ScriptedFileDialogAnswer::Kind::Accept) {
            if (answer.kind != ScriptedFileDialogAnswer::Kind::Cancel)
                std::fprintf(stderr, "file dialog \"%s\": a yes/no answer where files are asked; cancelling\n",
                             qUtf8Printable(windowTitle()));
            reject();
            break;
        }
        applyScriptedAnswer(answer);
        if (!m_finished)
            accept();
        if (m_finished)
            break;
    }
    m_scripted = false;
    return result();
}

void QExtendedFileDialog::applyScriptedAnswer(const ScriptedFileDialogAnswer& answer)
{
    if (answer.filterIndex >= 0) {
        const QStringList filters = nameFilters();
        if (answer.filterIndex < filters.size()) {
            selectNameFilter(filters.at(answer.filterIndex));
            emit filterSelected(filters.at(answer.filterIndex));
        } else {
            std::fprintf(stderr, "file dialog \"%s\": no name filter %d\n", qUtf8Printable(windowTitle()),
                         answer.filterIndex);
        }
    }
    if (!m_finished)
        enterFileNames(answer.names);
}

void QExtendedFileDialog::enterFileNames(const QStringList& names)
{
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        if (view->selectionModel() && (view->objectName() == QLatin1String("listView") ||
                                       view->objectName() == QLatin1String("treeView")))
            view->selectionModel()->clearSelection();
    }
    QLineEdit* edit = fileNameEdit();
    if (names.isEmpty()) {
        if (edit)
            edit->clear();
        return;
    }
    const QDir folder = directory();
    if (names.size() == 1 || !edit) {
        selectFile(QDir::cleanPath(folder.absoluteFilePath(names.front())));
        return;
    }
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + QDir::cleanPath(folder.absoluteFilePath(name)) + QLatin1Char('"');
    edit->setText(quoted.join(QLatin1Char(' ')));
}

void QExtendedFileDialog::reportValidationProblem(const QString& message)
{
    m_validationMessage = message;
    if (m_scripted || vantrex::ui::scriptedFileDialogAnswersActive())
        std::fprintf(stderr, "file dialog \"%s\": %s\n", qUtf8Printable(windowTitle()), qUtf8Printable(message));
    else
        QMessageBox::warning(this, windowTitle(), message);
}

void QExtendedFileDialog::accept()
{
    m_validationMessage.clear();
    if (acceptMode() == QFileDialog::AcceptSave)
        setDefaultSuffix(suffixOfFilter(selectedNameFilter()));
    const QStringList files = selectedFiles();

    if (acceptMode() == QFileDialog::AcceptSave) {
        if (files.isEmpty())
            return;
        const QFileInfo info(files.front());
        if (!info.isDir() && info.exists() && !testOption(QFileDialog::DontConfirmOverwrite)) {
            if (!vantrex::ui::askFileDialogQuestion(
                    this, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName())))
                return;
            setOption(QFileDialog::DontConfirmOverwrite, true);
            QFileDialog::accept();
            setOption(QFileDialog::DontConfirmOverwrite, false);
            return;
        }
        QFileDialog::accept();
        return;
    }

    if (m_validate) {
        if (files.isEmpty())
            return;
        const FileMode mode = fileMode();
        const bool wantsFolders = mode == QFileDialog::Directory;
        for (const QString& file : files) {
            const QFileInfo info(file);
            if (wantsFolders) {
                if (!info.isDir()) {
                    reportValidationProblem(
                        tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                            .arg(info.fileName()));
                    return;
                }
                continue;
            }
            if (info.isDir()) {
                // A folder is entered, as a double click would.
                setDirectory(info.absoluteFilePath());
                if (QLineEdit* edit = fileNameEdit())
                    edit->clear();
                return;
            }
            if ((mode == QFileDialog::ExistingFile || mode == QFileDialog::ExistingFiles) && !info.exists()) {
                reportValidationProblem(
                    tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(info.fileName()));
                return;
            }
        }
    }
    if (!files.isEmpty()) {
        emit filesSelected(files);
        emit fileSelected(files.front());
    }
    QDialog::accept();
}

void QExtendedFileDialog::done(int result)
{
    m_finished = true;
    if (!m_scripted && !m_geometryKey.isEmpty() && isVisible())
        ApplicationSettings::getInstance().depositValue(m_geometryKey.toStdString(), saveGeometry());
    QFileDialog::done(result);
}
