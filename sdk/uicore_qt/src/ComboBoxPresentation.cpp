#include <uicore_qt/ComboBoxPresentation.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QListView>
#include <QScrollBar>
#include <QStyle>

namespace vantrex {
namespace ui {

void fixQComboBoxPresentation(QComboBox* comboBox)
{
    if (!comboBox)
        return;
    auto* list = qobject_cast<QListView*>(comboBox->view());
    if (!list) {
        list = new QListView(comboBox);
        comboBox->setView(list);
    }
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);

    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < comboBox->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(comboBox->itemText(i)));
    const int iconRoom = comboBox->iconSize().width() + 4;
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int frame = 2 * list->frameWidth() + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    list->setMinimumWidth(widest + iconRoom + scrollBar + frame + 8);

    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

} // namespace ui
} // namespace vantrex
