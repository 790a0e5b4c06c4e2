#include <helplaunch/HelpLauncher.h>
#include <helplaunch/SuspendAppPathAdditions.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace vantrex {

namespace {

bool isUrl(const std::string& link)
{
    return link.find("://") != std::string::npos;
}

std::string withoutAnchor(const std::string& link)
{
    return link.substr(0, link.find('#'));
}

std::string defaultFolder()
{
    const QByteArray configured = qgetenv("ZQ_HELP_DIR");
    if (!configured.isEmpty())
        return configured.toStdString();
    const QString programFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(programFolder).filePath(QStringLiteral("help")).toStdString();
}

} // namespace

HelpLauncher& HelpLauncher::getInstance()
{
    static HelpLauncher instance;
    return instance;
}

HelpLauncher::HelpLauncher() : m_folder(defaultFolder()) {}

HelpLauncher::~HelpLauncher() = default;

void HelpLauncher::setHelpFolder(const std::string& folder)
{
    m_folder = folder;
}

void HelpLauncher::setReporter(Reporter reporter)
{
    m_reporter = std::move(reporter);
}

std::string HelpLauncher::pageFile(const std::string& link) const
{
    if (isUrl(link))
        return std::string();
    return QDir(QString::fromStdString(m_folder)).filePath(QString::fromStdString(withoutAnchor(link))).toStdString();
}

bool HelpLauncher::launchHelp(const std::string& link)
{
    QUrl url;
    if (isUrl(link)) {
        url = QUrl(QString::fromStdString(link));
    } else {
        const std::string file = pageFile(link);
        if (link.empty() || !QFileInfo(QString::fromStdString(file)).isFile()) {
            report("The help page \"" + link + "\" could not be found.");
            return false;
        }
        url = QUrl::fromLocalFile(QString::fromStdString(file));
        const std::size_t anchor = link.find('#');
        if (anchor != std::string::npos)
            url.setFragment(QString::fromStdString(link.substr(anchor + 1)));
    }
    bool opened = false;
    {
        SuspendAppPathAdditions userEnvironment;
        opened = url.isValid() && QDesktopServices::openUrl(url);
    }
    if (!opened)
        report("The help page \"" + link + "\" could not be opened.");
    return opened;
}

void HelpLauncher::report(const std::string& message) const
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Help"), QString::fromStdString(message));
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace vantrex
