#pragma once
// A combo box whose entries can be filtered by typing: with the completer
// switched on, the text typed narrows a popup list to the matching entries.
//
// The combo's user property is the index of its current entry (not its
// text), so an item delegate writes the chosen entry's number to its model.
// selectionComplete is emitted once the user has chosen an entry (a click in
// the list or the completer popup, or Return/Enter, after which the typed
// text is settled by validateEntry), from the event loop and once per user
// action; editingCanceled at once when the user presses Escape.

#include <uicore_qt/uicore_qt_export.h>

#include <QComboBox>
#include <QCompleter>

namespace vantrex {
namespace ui {

class UICORE_QT_EXPORT ComboBoxAutoFilter : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex USER true)
public:
    explicit ComboBoxAutoFilter(QWidget* parent = nullptr);
    ~ComboBoxAutoFilter() override;

    // Replaces the entries; the first becomes current (none for an empty
    // list).
    void setList(const QStringList& entries);

    // editable true: the combo gets a line edit and a completer over its
    // entries with the given completion mode, case sensitivity and match
    // flags (Qt::MatchContains filters by any part of the entry,
    // Qt::MatchStartsWith by its start); entries too long for the popup are
    // elided as given. The typed text never adds entries. editable false:
    // a plain list without line edit or completer.
    void setCompleterAttributes(bool editable, QCompleter::CompletionMode mode,
                                Qt::CaseSensitivity caseSensitivity, Qt::TextElideMode elideMode,
                                Qt::MatchFlags matchFlags);

    // Makes the entry with that text (ignoring case) current; in an
    // editable combo the text is also put into the line edit, selected.
    // A text that names no entry only changes the line edit.
    void setSelectedText(const QString& text);

    // Settles what was typed: the entry equal to the text (ignoring case),
    // else the first entry that matches it by the completer's rules, becomes
    // current; when none matches, the line edit shows the current entry
    // again. Nothing happens for a combo without line edit.
    void validateEntry();

signals:
    void selectionComplete();
    void editingCanceled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scheduleSelectionComplete();
    void onReturnPressed();

    Qt::MatchFlags m_matchFlags = Qt::MatchContains;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseInsensitive;
    bool m_completionPending = false;
};

} // namespace ui
} // namespace vantrex
