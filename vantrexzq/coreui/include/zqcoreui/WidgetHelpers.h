#pragma once
// Helpers of the program's Qt dialogs and sidebars: list selections made and
// read without selection signals reaching the dialog, radio buttons chosen
// by number, engine colours as button icons. Numbers are 1-based in the
// plain forms and 0-based in the forms ending in "0". GUI thread.

#include <zqcore/zqcore_export.h>

#include <QModelIndex>

#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QButtonGroup;
class QListWidget;
class QMainWindow;
class QWidget;

namespace vantrexzq {

// The application's main window: the first top-level widget that is a
// window and a QMainWindow; null when there is none.
ZQCORE_EXPORT QMainWindow* getQtMainWindow();

// The model index of row (from 1), column 0, no parent.
ZQCORE_EXPORT QModelIndex QtListIndexOfRow(QAbstractItemView* view, int row);
ZQCORE_EXPORT void QtListSelectAll(QListWidget* list);
ZQCORE_EXPORT void QtListClearSelection(QAbstractItemView* view);
ZQCORE_EXPORT int QtListSelectedCount(QListWidget* list);
// Selected rows from 1, sorted ascending; returns the count.
ZQCORE_EXPORT int QtListSelectedRows(QAbstractItemView* view, std::vector<int>& rows);
// Selected rows from 0, in the selection model's order.
ZQCORE_EXPORT int QtListSelectedRows0(QAbstractItemView* view, std::vector<int>& rows);
// The texts of the selected items (UTF-8), in the selection model's order.
ZQCORE_EXPORT int QtListSelectedTexts(QListWidget* list, std::vector<std::string>& texts);
// Selects exactly the items of the numbers (from 1) that exist.
ZQCORE_EXPORT void QtListSelectRows(QListWidget* list, const std::vector<int>& rows);

// Checks the button of the number without a signal reaching the dialog;
// std::logic_error for a number outside the group.
ZQCORE_EXPORT void QtButtonGroupSetIndex(QButtonGroup* group, int number);
ZQCORE_EXPORT void QtButtonGroupSetIndex0(QButtonGroup* group, int number);
// The checked button's number: from 1 (0 when none) / from 0 (-1 when none).
ZQCORE_EXPORT int QtButtonGroupGetIndex(QButtonGroup* group);
ZQCORE_EXPORT int QtButtonGroupGetIndex0(QButtonGroup* group);

// The engine's basic colour as a solid icon as wide as the icon size and
// 0.6 of the button's height; a negative colour clears the icon. The caller
// holds the engine lock.
ZQCORE_EXPORT void QtButtonSetColorIcon(QAbstractButton* button, int basicColor);

ZQCORE_EXPORT bool QtWidgetIsOnScreen(QWidget* widget);

} // namespace vantrexzq
