#pragma once
// The status server's log: each entry goes to the log view (coloured by
// its side), to the log file and to the debug output. Both stay bounded:
// the view keeps the newest lines, and the file, once it would grow past
// its bound, becomes "<file>.1" (replacing the one before) and a new file
// is begun.

#include <QPointer>
#include <QString>
#include <QTextEdit>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

class StatusLog {
public:
    static constexpr int maxViewLines = 1000;
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    // An empty path writes no file. The view belongs to the caller and may
    // go first.
    StatusLog(QTextEdit* view, std::string filePath);

    void write(const QString& entry, bool isRequestFromClient);

private:
    void appendToFile(const QByteArray& line);

    QPointer<QTextEdit> m_view;
    QString m_filePath;
};

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
