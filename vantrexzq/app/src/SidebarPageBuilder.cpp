#include "SidebarPageBuilder.h"

#include <zqcoreui/VantrexSpinBox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>

namespace vantrexzq {
namespace form {

namespace {

constexpr int kLimitedWidth = 8777215;
constexpr int kUnlimited = 16777215;

QIcon iconOf(const QString& path)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/vantrexzq_icons_generated/ui/icons/") + path, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

PageBuilder::PageBuilder(const QString& name, int spacing, bool limitSize) : m_page(new QWidget)
{
    m_page->setObjectName(name);
    if (limitSize)
        m_page->setMaximumSize(kLimitedWidth, kUnlimited);
    if (spacing < 0) {
        m_grid = new QGridLayout(m_page);
    } else {
        m_box = new QVBoxLayout(m_page);
        if (spacing > 0)
            m_box->setSpacing(spacing);
    }
}

QWidget* PageBuilder::control(const QString& name) const
{
    for (QWidget* widget : m_controls) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

template <typename T>
T* PageBuilder::add(T* widget, const QString& name)
{
    widget->setObjectName(name);
    m_controls.push_back(widget);
    return widget;
}

QCheckBox* PageBuilder::tog(const QString& name, const QString& text, const QString& tip)
{
    auto* box = add(new QCheckBox(text), name);
    box->setToolTip(tip);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QPushButton* PageBuilder::btn(const QString& name, const QString& text, const QString& tip, bool styled)
{
    auto* button = add(new QPushButton(text), name);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    if (styled)
        button->setStyleSheet(QStringLiteral("* { text-align: center }"));
    return button;
}

QToolButton* PageBuilder::bb(const QString& name, const QString& icon, const QString& tip, int maxSize, int iconSize,
                             bool autoRaise)
{
    auto* button = add(new QToolButton, name);
    button->setMaximumSize(maxSize, maxSize);
    button->setIcon(iconOf(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(autoRaise);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QComboBox* PageBuilder::opt(const QString& name, const QString& tip)
{
    auto* combo = add(new QComboBox, name);
    combo->setToolTip(tip);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QListWidget* PageBuilder::lst(const QString& name, bool multi, const QString& tip, bool limitSize)
{
    auto* list = add(new QListWidget, name);
    list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setToolTip(tip);
    list->setFocusPolicy(Qt::StrongFocus);
    if (limitSize)
        list->setMaximumSize(kLimitedWidth, kUnlimited);
    return list;
}

QLineEdit* PageBuilder::tf(const QString& name, const QString& tip)
{
    auto* edit = add(new QLineEdit, name);
    edit->setToolTip(tip);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

VantrexSpinBox* PageBuilder::tfs(const QString& name)
{
    auto* spin = add(new VantrexSpinBox(m_page), name);
    spin->setMaximumSize(50, kUnlimited);
    spin->setDecimals(0);
    spin->setMinimum(0);
    spin->setMaximum(1.79769e+308);
    spin->setFocusPolicy(Qt::WheelFocus);
    return spin;
}

QLabel* PageBuilder::lbl(const QString& name, const QString& text)
{
    auto* label = add(new QLabel(text), name);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QGroupBox* PageBuilder::group(const QString& name, const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    box->setFlat(true);
    box->setFocusPolicy(Qt::NoFocus);
    layout->setContentsMargins(0, 6, 0, 6);
    box->setLayout(layout);
    return box;
}

QTabWidget* PageBuilder::tabs(const QString& name)
{
    auto* tab = add(new QTabWidget, name);
    tab->setFocusPolicy(Qt::NoFocus);
    return tab;
}

void PageBuilder::layerToggles(int n)
{
    tog(QStringLiteral("Lines_TOG") + suffix(n), QStringLiteral("Lines"), QStringLiteral("Turn on/off Line layer"));
    tog(QStringLiteral("Symbols_TOG") + suffix(n), QStringLiteral("Symbols"),
        QStringLiteral("Turn on/off Symbols layer"));
}

QToolButton* PageBuilder::expandButton(const QString& name)
{
    return bb(name, QStringLiteral("common/expandlist.svg"), QStringLiteral("Open expanded list"), 16, 14);
}

std::vector<QToolButton*> PageBuilder::animationButtons(int n)
{
    const char* roles[] = {"Prev", "Next", "Play", "Stop", "Record"};
    const char* icons[] = {"prev", "next", "play", "stop", "export_image"};
    const char* tips[] = {"Previous", "Next", "Play", "Stop", "Export animation or image(s)"};
    std::vector<QToolButton*> buttons;
    for (int i = 0; i < 5; ++i)
        buttons.push_back(bb(QString::fromLatin1(roles[i]) + QStringLiteral("_BB") + suffix(n),
                             QStringLiteral("animation/%1.svg").arg(QLatin1String(icons[i])),
                             QString::fromLatin1(tips[i]), 24, 24));
    return buttons;
}

QGroupBox* PageBuilder::dataSetGroup(int n, const QString& gridName, bool zeroVerticalSpacing)
{
    QGridLayout* grid = newGrid(gridName, zeroVerticalSpacing ? 0 : -1);
    grid->addWidget(tog(QStringLiteral("CompareData_TOG") + suffix(n), QStringLiteral("Compare"),
                        QStringLiteral("Turn on/off comparison option")),
                    0, 0);
    grid->addWidget(tog(QStringLiteral("Delta_TOG") + suffix(n), QStringLiteral("Delta"),
                        QStringLiteral("Display differences between data sets")),
                    0, 1);
    spacer(grid, 0, 2, 89, 13);
    grid->addWidget(btn(QStringLiteral("CmpOptions_BTN") + suffix(n), QStringLiteral("Options"),
                        n == 13 ? QStringLiteral("Options for delta display and styles")
                                : QStringLiteral("Select data files for comparison")),
                    0, 3);
    return group(QStringLiteral("DataSet_groupBox") + suffix(n), QStringLiteral("Data Set"), grid);
}

QGridLayout* PageBuilder::plotTypeRow(int n, const QString& gridName, bool wide, bool spacerSpan2)
{
    QGridLayout* grid = newGrid(gridName);
    grid->setSpacing(2);
    spacer(grid, 0, 1, 20, 4, 1, spacerSpan2 ? 2 : 1, true);
    QComboBox* type = opt(QStringLiteral("PlotType_OPT") + suffix(n), QStringLiteral("Select Plot Type"));
    type->setMaxVisibleItems(15);
    grid->addWidget(type, 1, 0, 1, wide ? 4 : 3);
    grid->addWidget(bb(QStringLiteral("BBHelp_BB") + suffix(n), QStringLiteral("common/help.svg"),
                       QStringLiteral("Help"), 16777215, 16),
                    1, wide ? 4 : 3);
    return grid;
}

QGridLayout* PageBuilder::newGrid(const QString& name, int verticalSpacing)
{
    auto* grid = new QGridLayout;
    grid->setObjectName(name);
    if (verticalSpacing >= 0)
        grid->setVerticalSpacing(verticalSpacing);
    return grid;
}

void PageBuilder::spacer(QGridLayout* grid, int row, int column, int w, int h, int rowSpan, int colSpan,
                         bool vertical)
{
    auto* item = vertical ? new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Fixed)
                          : new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
    grid->addItem(item, row, column, rowSpan, colSpan);
}

} // namespace form
} // namespace vantrexzq
