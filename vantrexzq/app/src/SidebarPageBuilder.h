#pragma once
// Helpers that make the sidebar controls with the form's conventions (focus
// policies, flat group boxes, the push-button style sheet, icons) and
// collect them in layout order.

#include "SidebarPages.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QLayout;

namespace vantrexzq {

class VantrexSpinBox;

namespace form {

class PageBuilder {
public:
    // A page named name with a top-level layout (vertical box with the
    // spacing, or a grid when spacing is negative).
    PageBuilder(const QString& name, int spacing, bool limitSize = true);

    QWidget* page() const { return m_page; }
    QVBoxLayout* box() const { return m_box; }
    QGridLayout* grid() const { return m_grid; }
    BuiltPage result() const { return {m_page, m_controls}; }
    // A control made by this builder, null for none.
    QWidget* control(const QString& name) const;

    QCheckBox* tog(const QString& name, const QString& text, const QString& tip = QString());
    QPushButton* btn(const QString& name, const QString& text, const QString& tip = QString(), bool styled = true);
    // An icon tool button ("BB"), size x size icon, autoRaise.
    QToolButton* bb(const QString& name, const QString& icon, const QString& tip, int maxSize, int iconSize,
                    bool autoRaise = true);
    QComboBox* opt(const QString& name, const QString& tip = QString());
    QListWidget* lst(const QString& name, bool multi, const QString& tip = QString(), bool limitSize = false);
    QLineEdit* tf(const QString& name, const QString& tip = QString());
    VantrexSpinBox* tfs(const QString& name);
    QLabel* lbl(const QString& name, const QString& text);
    QGroupBox* group(const QString& name, const QString& title, QLayout* layout);
    QTabWidget* tabs(const QString& name);

    // Shared blocks.
    void layerToggles(int n);       // Lines_TOG_Sn, Symbols_TOG_Sn (made, not placed)
    QToolButton* expandButton(const QString& name);
    // Prev, Next, Play, Stop, Record of page n.
    std::vector<QToolButton*> animationButtons(int n);
    // The Data Set group of page n with its grid layout name.
    QGroupBox* dataSetGroup(int n, const QString& gridName, bool zeroVerticalSpacing);
    // The plot-type row of page n: option over span columns, help after it.
    QGridLayout* plotTypeRow(int n, const QString& gridName, bool wide, bool spacerSpan2);

    static QGridLayout* newGrid(const QString& name, int verticalSpacing = -1);
    static void spacer(QGridLayout* grid, int row, int column, int w, int h, int rowSpan = 1, int colSpan = 1,
                       bool vertical = false);
    static QString suffix(int n) { return QStringLiteral("_S%1").arg(n); }

private:
    template <typename T>
    T* add(T* widget, const QString& name);

    QWidget* m_page;
    QVBoxLayout* m_box = nullptr;
    QGridLayout* m_grid = nullptr;
    std::vector<QWidget*> m_controls;
};

} // namespace form
} // namespace vantrexzq
