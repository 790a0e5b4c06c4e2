#include <uicore_qt/CorrectFontCommandLinkButton.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vantrex {
namespace ui {

namespace {

constexpr int kMargin = 10;       // around the contents
constexpr int kIconGap = 6;       // between icon and text
constexpr int kLineGap = 4;       // between title and description
constexpr int kPreferredDescriptionWidth = 300;
constexpr int kDescriptionFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

} // namespace

CorrectFontCommandLinkButton::CorrectFontCommandLinkButton(QWidget* parent)
    : QCommandLinkButton(parent)
{
}

CorrectFontCommandLinkButton::CorrectFontCommandLinkButton(const QString& text, QWidget* parent)
    : QCommandLinkButton(text, parent)
{
}

CorrectFontCommandLinkButton::CorrectFontCommandLinkButton(const QString& text, const QString& description,
                                                           QWidget* parent)
    : QCommandLinkButton(text, description, parent)
{
}

CorrectFontCommandLinkButton::~CorrectFontCommandLinkButton() = default;

QFont CorrectFontCommandLinkButton::titleFont() const
{
    QFont title = font();
    title.setBold(true);
    return title;
}

QFont CorrectFontCommandLinkButton::descriptionFont() const
{
    return font();
}

int CorrectFontCommandLinkButton::textLeft() const
{
    return kMargin + (icon().isNull() ? 0 : iconSize().width() + kIconGap);
}

int CorrectFontCommandLinkButton::titleHeight() const
{
    return QFontMetrics(titleFont()).height();
}

int CorrectFontCommandLinkButton::descriptionHeight(int textWidth) const
{
    if (description().isEmpty())
        return 0;
    const QRect bounds = QFontMetrics(descriptionFont())
                             .boundingRect(QRect(0, 0, qMax(1, textWidth), 100000), kDescriptionFlags,
                                           description());
    return bounds.height();
}

int CorrectFontCommandLinkButton::heightForTextWidth(int textWidth) const
{
    int text = titleHeight();
    if (!description().isEmpty())
        text += kLineGap + descriptionHeight(textWidth);
    const int iconHeight = icon().isNull() ? 0 : iconSize().height();
    return 2 * kMargin + qMax(text, iconHeight);
}

QSize CorrectFontCommandLinkButton::minimumSizeHint() const
{
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(text());
    const int width = textLeft() + titleWidth + kMargin;
    return QSize(width, heightForTextWidth(titleWidth));
}

QSize CorrectFontCommandLinkButton::sizeHint() const
{
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(text());
    int textWidth = titleWidth;
    if (!description().isEmpty()) {
        const int descriptionWidth = QFontMetrics(descriptionFont()).horizontalAdvance(description());
        textWidth = qMax(textWidth, qMin(descriptionWidth, kPreferredDescriptionWidth));
    }
    return QSize(textLeft() + textWidth + kMargin, heightForTextWidth(textWidth));
}

bool CorrectFontCommandLinkButton::hasHeightForWidth() const
{
    return !description().isEmpty();
}

int CorrectFontCommandLinkButton::heightForWidth(int width) const
{
    return heightForTextWidth(width - textLeft() - kMargin);
}

void CorrectFontCommandLinkButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The panel only where the user sees a reaction: hover, press, checked.
    const bool raised = isDown() || isChecked() || (option.state & QStyle::State_MouseOver);
    if (raised || (option.state & QStyle::State_HasFocus))
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int shift = isDown() ? 1 : 0;
    const QRect contents = rect().adjusted(kMargin + shift, kMargin + shift, -kMargin + shift, -kMargin + shift);
    if (!icon().isNull()) {
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : (raised ? QIcon::Active : QIcon::Normal);
        painter.drawPixmap(contents.topLeft(), icon().pixmap(iconSize(), mode, isChecked() ? QIcon::On : QIcon::Off));
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    QRect textRect = contents;
    textRect.setLeft(textLeft() + shift);
    painter.setFont(titleFont());
    const QString title = QFontMetrics(titleFont()).elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, title);
    if (!description().isEmpty()) {
        textRect.setTop(textRect.top() + titleHeight() + kLineGap);
        painter.setFont(descriptionFont());
        painter.drawText(textRect, kDescriptionFlags, description());
    }
}

} // namespace ui
} // namespace vantrex
