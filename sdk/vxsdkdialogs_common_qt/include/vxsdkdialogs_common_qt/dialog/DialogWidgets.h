#pragma once
// Small widgets of the dialogs' forms: line edits that keep Return and
// Enter to themselves (so Return commits the text without pressing the
// dialog's default button), one with a clear button, one for a filter
// pattern, and a table view whose size hint shows a chosen number of rows
// and columns.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <property/SignalConnect.h>

#include <boost/signals2/signal.hpp>

#include <QLineEdit>
#include <QTableView>

#include <cstddef>
#include <string>

class QAbstractButton;
class QToolButton;

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT EnterKeySwallowingLineEdit : public QLineEdit {
public:
    explicit EnterKeySwallowingLineEdit(QWidget* parent = nullptr);
    ~EnterKeySwallowingLineEdit() override;

private:
    // Return and Enter go to this line edit's own key handling (which emits
    // returnPressed and editingFinished) and no further.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The button sits inside the right edge; showing it and clearing the text
// are the owner's.
class VXSDKDIALOGS_COMMON_QT_EXPORT ClearButtonLineEdit : public EnterKeySwallowingLineEdit {
public:
    explicit ClearButtonLineEdit(QWidget* parent);
    ~ClearButtonLineEdit() override;

    QAbstractButton* clearButton();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_clearButton;
};

// A filter button shows a filter icon (tool tip: the placeholder text)
// while the field is empty and a clear icon ("Clear filter") while it has
// text; clicking it clears the text. The text-changed signal carries the
// text in UTF-8.
class VXSDKDIALOGS_COMMON_QT_EXPORT MatchPatternLineEdit : public EnterKeySwallowingLineEdit {
    Q_OBJECT
public:
    explicit MatchPatternLineEdit(QWidget& parent);
    ~MatchPatternLineEdit() override;

    template <typename Slot>
    boost::signals2::connection connectTextChanged(const Slot& slot)
    {
        auto c = vantrex::detail::connectUniqueInGroupOne(m_textChanged, slot);
        signalTextChangedConnected();
        return c;
    }

    QAbstractButton* filterButton();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void clearFilterButtonClicked();
    void onTextChanged(const QString& text);

private:
    virtual void signalTextChangedConnected();
    void updateIconWhenTextChanged(const QString& text);

    boost::signals2::signal<void(const std::string&)> m_textChanged;
    QToolButton* m_filterButton;
    bool m_showsFilterIcon = false;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT TableViewWithPreferredDimensions : public QTableView {
public:
    explicit TableViewWithPreferredDimensions(QWidget* parent);
    ~TableViewWithPreferredDimensions() override;

    void setPreferredNumberOfRows(std::size_t rows);
    void setPreferredNumberOfColumns(std::size_t columns);
    QSize sizeHint() const override;

private:
    std::size_t m_rows = 5;
    std::size_t m_columns = 5;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
