#include <zqcoreui/WidgetHelpers.h>

#include <vxsdkbase/VexUtil.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopWidget>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>

#include <algorithm>
#include <stdexcept>

namespace vantrexzq {

namespace {

// Blocks the widget's signals for a scope and restores the earlier state.
class SignalBlock {
public:
    explicit SignalBlock(QObject* object) : m_object(object), m_was(object->blockSignals(true)) {}
    ~SignalBlock() { m_object->blockSignals(m_was); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    QObject* m_object;
    bool m_was;
};

void checkButton(QButtonGroup* group, int position, int count)
{
    if (position < 0 || position >= count)
        throw std::logic_error("QtButtonGroupSetIndex0: toggleNumber is invalid.");
    QAbstractButton* button = group->buttons().at(position);
    button->blockSignals(true);
    button->setChecked(true);
    button->blockSignals(false);
}

int checkedPosition(QButtonGroup* group)
{
    QAbstractButton* checked = group->checkedButton();
    return checked ? group->buttons().indexOf(checked) : -1;
}

} // namespace

QMainWindow* getQtMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isWindow())
            continue;
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

QModelIndex QtListIndexOfRow(QAbstractItemView* view, int row)
{
    return view->model()->index(row - 1, 0, QModelIndex());
}

void QtListSelectAll(QListWidget* list)
{
    SignalBlock block(list);
    QAbstractItemModel* model = list->model();
    const int count = list->count();
    if (count <= 0)
        return;
    const QItemSelection range(model->index(0, 0), model->index(count - 1, 0));
    list->selectionModel()->select(range, QItemSelectionModel::Select);
}

void QtListClearSelection(QAbstractItemView* view)
{
    SignalBlock block(view);
    view->selectionModel()->clearSelection();
}

int QtListSelectedCount(QListWidget* list)
{
    return list->selectionModel()->selectedRows(0).size();
}

int QtListSelectedRows(QAbstractItemView* view, std::vector<int>& rows)
{
    QtListSelectedRows0(view, rows);
    for (int& row : rows)
        ++row;
    std::sort(rows.begin(), rows.end());
    return static_cast<int>(rows.size());
}

int QtListSelectedRows0(QAbstractItemView* view, std::vector<int>& rows)
{
    rows.clear();
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        rows.push_back(index.row());
    return static_cast<int>(rows.size());
}

int QtListSelectedTexts(QListWidget* list, std::vector<std::string>& texts)
{
    texts.clear();
    for (const QModelIndex& index : list->selectionModel()->selectedRows(0)) {
        const QListWidgetItem* item = list->item(index.row());
        texts.push_back(item ? item->text().toUtf8().toStdString() : std::string());
    }
    return static_cast<int>(texts.size());
}

void QtListSelectRows(QListWidget* list, const std::vector<int>& rows)
{
    SignalBlock block(list);
    list->clearSelection();
    const int count = list->count();
    for (int row : rows) {
        if (row >= 1 && row <= count)
            list->item(row - 1)->setSelected(true);
    }
}

void QtButtonGroupSetIndex(QButtonGroup* group, int number)
{
    checkButton(group, number - 1, group->buttons().size());
}

void QtButtonGroupSetIndex0(QButtonGroup* group, int number)
{
    checkButton(group, number, group->buttons().size());
}

int QtButtonGroupGetIndex(QButtonGroup* group)
{
    return checkedPosition(group) + 1;
}

int QtButtonGroupGetIndex0(QButtonGroup* group)
{
    return checkedPosition(group);
}

void QtButtonSetColorIcon(QAbstractButton* button, int basicColor)
{
    if (basicColor < 0) {
        button->setIcon(QIcon());
        return;
    }
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    VexUtilColorMapGetBasicColorRGB(static_cast<VexColorIndex_t>(basicColor), &red, &green, &blue);
    const int width = button->iconSize().width();
    const int height = static_cast<int>(0.6 * button->height());
    QPixmap pixmap(std::max(width, 1), std::max(height, 1));
    pixmap.fill(QColor(red, green, blue, 255));
    button->setIcon(QIcon(pixmap));
}

bool QtWidgetIsOnScreen(QWidget* widget)
{
    return QApplication::desktop()->screenNumber(widget) != -1;
}

} // namespace vantrexzq
