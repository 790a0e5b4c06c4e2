#include "StatusLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

StatusLog::StatusLog(QTextEdit* view, std::string filePath)
    : m_view(view), m_filePath(QString::fromStdString(filePath))
{
    if (m_view)
        m_view->document()->setMaximumBlockCount(maxViewLines);
}

void StatusLog::write(const QString& entry, bool isRequestFromClient)
{
    if (m_view) {
        m_view->setTextColor(isRequestFromClient ? Qt::darkGreen : Qt::darkBlue);
        m_view->append(entry);
        m_view->update();
    }
    if (!m_filePath.isEmpty())
        appendToFile(entry.toUtf8() + '\n');
    qDebug().noquote() << entry;
}

void StatusLog::appendToFile(const QByteArray& line)
{
    // Opened for each entry: other writers may share the file.
    const QFileInfo info(m_filePath);
    if (info.exists() && info.size() + line.size() > maxFileBytes && info.size() > 0) {
        const QString rotated = m_filePath + QStringLiteral(".1");
        QFile::remove(rotated);
        QFile::rename(m_filePath, rotated);
    }
    QFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line);
        file.flush();
    }
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
