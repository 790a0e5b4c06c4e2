#include <zqapp/UserFolders.h>

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace vantrexzq {

std::string privateDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QByteArray path = folder.toUtf8();
    ::chmod(path.constData(), S_IRWXU);
    return path.toStdString();
}

} // namespace vantrexzq
