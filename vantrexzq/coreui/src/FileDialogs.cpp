#include <zqcoreui/FileDialogs.h>

#include <zqcoreui/WidgetHelpers.h>

#include <uicore_qt/LaunchFileDialog.h>

#include <vxsdkbase/VexUtil.h>

#include <QFileDialog>
#include <QMainWindow>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace vantrexzq {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QWidget* parentOrMainWindow(QWidget* parent)
{
    return parent ? parent : static_cast<QWidget*>(getQtMainWindow());
}

QString stringAt(const StringList_s* list, LgIndex_t number)
{
    return fromUtf8(VexUtilStringListGetRawStringPtr(list, number));
}

LgIndex_t countOf(const StringList_s* list)
{
    return list ? VexUtilStringListGetCount(list) : 0;
}

} // namespace

bool getSaveFileNameDialog(const std::string& caption, const std::string& start, const std::string& filter,
                           std::string& result, QWidget* parent)
{
    const QString chosen = QFileDialog::getSaveFileName(parentOrMainWindow(parent), fromUtf8(caption),
                                                        fromUtf8(start), fromUtf8(filter), nullptr,
                                                        QFileDialog::Options());
    if (chosen.isNull())
        return false;
    result = chosen.toUtf8().toStdString();
    return true;
}

bool chooseDirectory(const std::string& caption, const std::string& start, std::string& result, QWidget* parent)
{
    const QString chosen = QFileDialog::getExistingDirectory(parentOrMainWindow(parent), fromUtf8(caption),
                                                             fromUtf8(start), QFileDialog::ShowDirsOnly);
    if (chosen.isNull())
        return false;
    result = chosen.toUtf8().toStdString();
    return true;
}

QString fileNameDialogFilter(const char* caption, const char* pattern)
{
    const QString title = fromUtf8(caption);
    if (!pattern)
        return title;
    return title + QStringLiteral("(%1)").arg(fromUtf8(pattern));
}

bool getFileNameDialog(bool save, char** result, const char* caption, const char* start, const char* pattern,
                       QWidget* parent)
{
    const QString filter = fileNameDialogFilter(caption, pattern);
    QWidget* owner = parentOrMainWindow(parent);
    const QString chosen =
        save ? QFileDialog::getSaveFileName(owner, fromUtf8(caption), fromUtf8(start), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite)
             : QFileDialog::getOpenFileName(owner, fromUtf8(caption), fromUtf8(start), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    if (chosen.isNull() || !result)
        return false;
    const QByteArray utf8 = chosen.toUtf8();
    char* text = VexUtilStringAlloc(static_cast<LgIndex_t>(utf8.size()) + 1, "VexUtilGetFileName");
    if (!text)
        return false;
    std::memcpy(text, utf8.constData(), static_cast<std::size_t>(utf8.size()));
    text[utf8.size()] = '\0';
    *result = text;
    return true;
}

QString makeFileFilterEntry(const QString& description, const QString& pattern)
{
    return QStringLiteral("%1 (%2);;").arg(description, pattern);
}

QString makeFileFilterText(const StringList_s* patterns, const StringList_s* descriptions)
{
    QString filter;
    const LgIndex_t pairs = std::min(countOf(patterns), countOf(descriptions));
    for (LgIndex_t i = 1; i <= pairs; ++i)
        filter += makeFileFilterEntry(stringAt(descriptions, i), stringAt(patterns, i));
    filter += QStringLiteral("All Files (*)");
    return filter;
}

bool getOpenFileNamesDialog(bool multiple, const StringList_s* startNames, const StringList_s* patterns,
                            const StringList_s* descriptions, VexArbParam_t, StringList_s** result,
                            QWidget* parent)
{
    const QString filter = makeFileFilterText(patterns, descriptions);
    const QString start = countOf(startNames) > 0 ? stringAt(startNames, 1) : QString();
    QWidget* owner = parentOrMainWindow(parent);
    QStringList chosen;
    if (multiple) {
        chosen = QFileDialog::getOpenFileNames(owner, QStringLiteral("Open Files"), start, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite);
    } else {
        const QString name = QFileDialog::getOpenFileName(owner, QStringLiteral("Open File"), start, filter,
                                                          nullptr, QFileDialog::DontConfirmOverwrite);
        if (!name.isEmpty())
            chosen << name;
    }
    if (chosen.isEmpty() || !result)
        return false;
    StringList_s* list = VexUtilStringListAlloc();
    if (!list)
        return false;
    for (const QString& name : chosen)
        VexUtilStringListAppendString(list, name.toUtf8().constData());
    *result = list;
    return true;
}

bool launchRememberedFileDialog(std::string& result, int& filterIndex, const std::string& title,
                                const std::vector<std::string>& filters, const std::string& defaultPath,
                                const std::string& settingsKey)
{
    QSettings settings;
    const QString key = fromUtf8(settingsKey);
    const std::string remembered = settings.value(key, fromUtf8(defaultPath)).toString().toUtf8().toStdString();
    std::vector<std::string> chosen;
    const bool accepted =
        vantrex::ui::LaunchFileDialog(chosen, filterIndex, title, filters, {remembered}, true, false, 0);
    if (accepted && !chosen.empty()) {
        result = chosen.front();
        settings.setValue(key, fromUtf8(result));
    }
    return accepted;
}

} // namespace vantrexzq
