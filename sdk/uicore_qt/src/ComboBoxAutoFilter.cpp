#include <uicore_qt/ComboBoxAutoFilter.h>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vantrex {
namespace ui {

ComboBoxAutoFilter::ComboBoxAutoFilter(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    // A click in the list or in the completer popup, and an entry settled
    // by the combo's own handling of Return, all arrive here.
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { scheduleSelectionComplete(); });
}

ComboBoxAutoFilter::~ComboBoxAutoFilter() = default;

void ComboBoxAutoFilter::setList(const QStringList& entries)
{
    clear();
    addItems(entries);
    setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

void ComboBoxAutoFilter::setCompleterAttributes(bool editable, QCompleter::CompletionMode mode,
                                                Qt::CaseSensitivity caseSensitivity,
                                                Qt::TextElideMode elideMode, Qt::MatchFlags matchFlags)
{
    m_caseSensitivity = caseSensitivity;
    m_matchFlags = matchFlags;
    if (!editable) {
        setEditable(false);
        return;
    }
    if (!lineEdit()) {
        auto* edit = new QLineEdit(this);
        // Connected before the combo's own handling so that the text is
        // settled first.
        connect(edit, &QLineEdit::returnPressed, this, &ComboBoxAutoFilter::onReturnPressed);
        setLineEdit(edit);
    }
    setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(model(), this);
    completer->setCompletionColumn(modelColumn());
    completer->setCompletionMode(mode);
    completer->setCaseSensitivity(caseSensitivity);
    completer->setFilterMode(matchFlags);
    completer->popup()->setTextElideMode(elideMode);
    setCompleter(completer);
}

void ComboBoxAutoFilter::setSelectedText(const QString& text)
{
    const int index = findText(text, Qt::MatchFixedString);
    if (index >= 0)
        setCurrentIndex(index);
    if (QLineEdit* edit = lineEdit()) {
        edit->setText(text);
        edit->selectAll();
    }
}

void ComboBoxAutoFilter::validateEntry()
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    const QString typed = edit->text();
    int index = findText(typed, Qt::MatchFixedString);
    if (index < 0 && !typed.isEmpty()) {
        Qt::MatchFlags flags = m_matchFlags;
        if (m_caseSensitivity == Qt::CaseSensitive)
            flags |= Qt::MatchCaseSensitive;
        index = findText(typed, flags);
    }
    if (index >= 0)
        setCurrentIndex(index);
    edit->setText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
}

void ComboBoxAutoFilter::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        emit editingCanceled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!lineEdit()) {
            event->accept();
            scheduleSelectionComplete();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBoxAutoFilter::onReturnPressed()
{
    validateEntry();
    scheduleSelectionComplete();
}

void ComboBoxAutoFilter::scheduleSelectionComplete()
{
    // One user action may reach several of the paths above (the completer
    // and the line edit both see Return): report it once.
    if (m_completionPending)
        return;
    m_completionPending = true;
    QTimer::singleShot(0, this, [this] {
        m_completionPending = false;
        emit selectionComplete();
    });
}

} // namespace ui
} // namespace vantrex
