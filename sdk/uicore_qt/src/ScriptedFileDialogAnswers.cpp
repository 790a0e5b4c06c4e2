#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <QMessageBox>
#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace vantrex {
namespace ui {

namespace {

constexpr char kVariable[] = "ZQ_TEST_FILE_DIALOG_ANSWERS";

std::mutex& answersMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

const char* scriptedFileDialogAnswersVariable()
{
    return kVariable;
}

bool scriptedFileDialogAnswersActive()
{
    return qEnvironmentVariableIsSet(kVariable);
}

ScriptedFileDialogAnswer parseScriptedFileDialogAnswer(const QString& line)
{
    ScriptedFileDialogAnswer answer;
    const QString text = line.trimmed();
    const QString word = text.toLower();
    if (word == QLatin1String("cancel")) {
        answer.kind = ScriptedFileDialogAnswer::Kind::Cancel;
        return answer;
    }
    if (word == QLatin1String("yes")) {
        answer.kind = ScriptedFileDialogAnswer::Kind::Yes;
        return answer;
    }
    if (word == QLatin1String("no")) {
        answer.kind = ScriptedFileDialogAnswer::Kind::No;
        return answer;
    }
    answer.kind = ScriptedFileDialogAnswer::Kind::Accept;
    QString rest = text;
    static const QRegularExpression setting(QStringLiteral("^(filter|option)=(-?\\d+);"));
    for (;;) {
        const QRegularExpressionMatch match = setting.match(rest);
        if (!match.hasMatch())
            break;
        const int number = match.captured(2).toInt();
        if (match.captured(1) == QLatin1String("filter")) {
            answer.filterIndex = number;
        } else {
            answer.acceptOption = number;
            answer.hasAcceptOption = true;
        }
        rest.remove(0, match.capturedLength());
    }
    for (const QString& name : rest.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            answer.names << trimmed;
    }
    return answer;
}

ScriptedFileDialogAnswer takeScriptedFileDialogAnswer()
{
    // Works on the bytes of the variable, so that names survive whatever the
    // locale; a name is decoded as the file system's names are.
    std::lock_guard<std::mutex> lock(answersMutex());
    QList<QByteArray> lines = qgetenv(kVariable).split('\n');
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
        lines.removeFirst();
    if (lines.isEmpty()) {
        qputenv(kVariable, QByteArray());
        return ScriptedFileDialogAnswer{};
    }
    const QByteArray first = lines.takeFirst();
    qputenv(kVariable, lines.join('\n'));
    return parseScriptedFileDialogAnswer(QString::fromLocal8Bit(first));
}

bool askFileDialogQuestion(QWidget* parent, const QString& title, const QString& text)
{
    if (scriptedFileDialogAnswersActive()) {
        const ScriptedFileDialogAnswer answer = takeScriptedFileDialogAnswer();
        if (answer.kind == ScriptedFileDialogAnswer::Kind::Yes)
            return true;
        if (answer.kind != ScriptedFileDialogAnswer::Kind::No)
            std::fprintf(stderr, "file dialog: no yes/no answer for the question \"%s\"; answering no\n",
                         qUtf8Printable(text));
        return false;
    }
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace ui
} // namespace vantrex
