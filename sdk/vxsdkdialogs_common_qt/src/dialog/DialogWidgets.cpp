#include <vxsdkdialogs_common_qt/dialog/DialogWidgets.h>

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace vantrex {
namespace dialogs {
namespace common {

namespace {

// The button inside the right edge of the line edit, with room kept for it.
void setUpEdgeButton(QLineEdit& edit, QToolButton& button)
{
    button.setCursor(Qt::ArrowCursor);
    button.setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    button.setObjectName(QStringLiteral("ClearButton"));
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = button.sizeHint();
    edit.setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(hint.width() + frame + 1));
    const QSize minimum = edit.minimumSizeHint();
    edit.setMinimumSize(std::max(minimum.width(), hint.height() + 2 * frame + 2),
                        std::max(minimum.height(), hint.height() + 2 * frame + 2));
}

void placeEdgeButton(QLineEdit& edit, QToolButton& button)
{
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = button.sizeHint();
    button.move(edit.rect().right() - hint.width() - frame, (edit.rect().bottom() + 1 - hint.height()) / 2);
}

} // namespace

EnterKeySwallowingLineEdit::EnterKeySwallowingLineEdit(QWidget* parent) : QLineEdit(parent)
{
    installEventFilter(this);
}

EnterKeySwallowingLineEdit::~EnterKeySwallowingLineEdit()
{
    removeEventFilter(this);
}

bool EnterKeySwallowingLineEdit::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QLineEdit::keyPressEvent(key);
    key->accept();
    return true;
}

ClearButtonLineEdit::ClearButtonLineEdit(QWidget* parent)
    : EnterKeySwallowingLineEdit(parent), m_clearButton(new QToolButton(this))
{
    setUpEdgeButton(*this, *m_clearButton);
    m_clearButton->setIcon(QIcon(QStringLiteral(":/icons/clear.svg")));
    m_clearButton->setToolTip(QStringLiteral("Clear"));
    m_clearButton->hide();
}

ClearButtonLineEdit::~ClearButtonLineEdit() = default;

QAbstractButton* ClearButtonLineEdit::clearButton()
{
    return m_clearButton;
}

void ClearButtonLineEdit::resizeEvent(QResizeEvent* event)
{
    EnterKeySwallowingLineEdit::resizeEvent(event);
    placeEdgeButton(*this, *m_clearButton);
}

MatchPatternLineEdit::MatchPatternLineEdit(QWidget& parent)
    : EnterKeySwallowingLineEdit(&parent), m_filterButton(new QToolButton(this))
{
    setUpEdgeButton(*this, *m_filterButton);
    connect(m_filterButton, &QToolButton::clicked, this, &MatchPatternLineEdit::clearFilterButtonClicked);
    connect(this, &QLineEdit::textChanged, this, &MatchPatternLineEdit::onTextChanged);
    updateIconWhenTextChanged(text());
}

MatchPatternLineEdit::~MatchPatternLineEdit() = default;

QAbstractButton* MatchPatternLineEdit::filterButton()
{
    return m_filterButton;
}

void MatchPatternLineEdit::resizeEvent(QResizeEvent* event)
{
    EnterKeySwallowingLineEdit::resizeEvent(event);
    placeEdgeButton(*this, *m_filterButton);
}

void MatchPatternLineEdit::updateIconWhenTextChanged(const QString& text)
{
    if (text.isEmpty() && !m_showsFilterIcon) {
        m_filterButton->setIcon(QIcon(QStringLiteral(":/icons//filter.svg")));
        m_filterButton->setToolTip(placeholderText());
    } else if (!text.isEmpty() && m_showsFilterIcon) {
        m_filterButton->setIcon(QIcon(QStringLiteral(":/icons/clear.svg")));
        m_filterButton->setToolTip(QStringLiteral("Clear filter"));
    }
    m_showsFilterIcon = this->text().isEmpty();
}

void MatchPatternLineEdit::onTextChanged(const QString& text)
{
    updateIconWhenTextChanged(text);
    m_textChanged(text.toUtf8().toStdString());
}

void MatchPatternLineEdit::clearFilterButtonClicked()
{
    if (!text().isEmpty())
        clear();
}

void MatchPatternLineEdit::signalTextChangedConnected() {}

TableViewWithPreferredDimensions::TableViewWithPreferredDimensions(QWidget* parent) : QTableView(parent) {}

TableViewWithPreferredDimensions::~TableViewWithPreferredDimensions() = default;

void TableViewWithPreferredDimensions::setPreferredNumberOfRows(std::size_t rows)
{
    m_rows = rows;
}

void TableViewWithPreferredDimensions::setPreferredNumberOfColumns(std::size_t columns)
{
    m_columns = columns;
}

QSize TableViewWithPreferredDimensions::sizeHint() const
{
    const QSize scrollAreaHint = QAbstractScrollArea::sizeHint();
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = model() ? model()->columnCount() : 0;
    const int preferredRows = static_cast<int>(m_rows);
    const int preferredColumns = static_cast<int>(m_columns);
    int height = scrollAreaHint.height();
    if (rows >= preferredRows) {
        int rowHeight = sizeHintForRow(0);
        const QHeaderView* vertical = verticalHeader();
        if (vertical && vertical->count() > 0 && vertical->sectionResizeMode(0) == QHeaderView::Interactive)
            rowHeight = std::max(rowHeight, vertical->defaultSectionSize());
        const QHeaderView* horizontal = horizontalHeader();
        height = rowHeight * preferredRows + (horizontal ? horizontal->sizeHint().height() : 0);
    }
    int width = scrollAreaHint.width();
    if (columns >= preferredColumns) {
        const QHeaderView* vertical = verticalHeader();
        width = vertical ? vertical->sizeHint().width() : 0;
        const QHeaderView* horizontal = horizontalHeader();
        for (int i = 0; i < preferredColumns && horizontal; ++i) {
            int section = horizontal->sectionSizeHint(i);
            if (horizontal->sectionResizeMode(i) == QHeaderView::Interactive)
                section = std::max(section, horizontal->defaultSectionSize());
            width += section;
        }
    }
    return QSize(width, height);
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
