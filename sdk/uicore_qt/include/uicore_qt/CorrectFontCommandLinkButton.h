#pragma once
// A command-link button that draws its title and description in the
// widget's own font (the title in bold) instead of a fixed point size, and
// whose minimum size hint keeps the title whole: a layout never squeezes the
// button below the width of its title line.

#include <uicore_qt/uicore_qt_export.h>

#include <QCommandLinkButton>

namespace vantrex {
namespace ui {

class UICORE_QT_EXPORT CorrectFontCommandLinkButton : public QCommandLinkButton {
    Q_OBJECT
public:
    explicit CorrectFontCommandLinkButton(QWidget* parent = nullptr);
    explicit CorrectFontCommandLinkButton(const QString& text, QWidget* parent = nullptr);
    CorrectFontCommandLinkButton(const QString& text, const QString& description, QWidget* parent = nullptr);
    ~CorrectFontCommandLinkButton() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    QFont titleFont() const;
    QFont descriptionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textLeft() const;
    int titleHeight() const;
    int descriptionHeight(int textWidth) const;
    int heightForTextWidth(int textWidth) const;
};

} // namespace ui
} // namespace vantrex
