#pragma once
// Turns the analytics trace on into a temporary file and reads the posts back.

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class TraceFile {
public:
    TraceFile()
    {
        qputenv("TRACE_ANALYTICS", "YES");
        qputenv("TRACE_ANALYTICS_FILENAME", path().toUtf8());
    }
    ~TraceFile()
    {
        qunsetenv("TRACE_ANALYTICS");
        qunsetenv("TRACE_ANALYTICS_FILENAME");
    }
    QString path() const { return m_dir.filePath("trace.txt"); }

    // The payload of every "Analytics Post: " line so far.
    QStringList posts() const
    {
        QStringList result;
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            EXPECT_TRUE(line.startsWith("Analytics Post: ")) << line.constData();
            result.append(QString::fromUtf8(line.mid(16)));
        }
        return result;
    }

private:
    QTemporaryDir m_dir;
};
