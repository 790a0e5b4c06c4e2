#pragma once
// Shared helpers of the dialog tests.

#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

// Puts answers into the answer variable for one test; unsets it at the end.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(const QStringList& answers)
    {
        const QByteArray value = answers.join(QLatin1Char('\n')).toLocal8Bit();
        ::setenv(vantrex::ui::scriptedFileDialogAnswersVariable(), value.constData(), 1);
    }
    ~ScriptedAnswers() { ::unsetenv(vantrex::ui::scriptedFileDialogAnswersVariable()); }

    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    static std::string remaining()
    {
        const char* value = std::getenv(vantrex::ui::scriptedFileDialogAnswersVariable());
        return value ? value : "<unset>";
    }
};

// A temporary folder, and files in it, that every user may write (so that
// the permission tests mean the same as root).
class Folder {
public:
    static constexpr QFileDevice::Permissions kEveryone =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther;
    static constexpr QFileDevice::Permissions kEveryoneFolder =
        kEveryone | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

    Folder() { QFile::setPermissions(m_dir.path(), kEveryoneFolder); }

    QString path(const QString& name = QString()) const
    {
        return name.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(name);
    }
    std::string stdPath(const QString& name = QString()) const { return path(name).toStdString(); }

    void write(const QString& name) const
    {
        mkdir(QFileInfo(name).path());
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        file.close();
        QFile::setPermissions(path(name), kEveryone);
    }

    void mkdir(const QString& name) const
    {
        if (name.isEmpty() || name == QLatin1String("."))
            return;
        QDir().mkpath(path(name));
        QFile::setPermissions(path(name), kEveryoneFolder);
    }

private:
    QTemporaryDir m_dir;
};
