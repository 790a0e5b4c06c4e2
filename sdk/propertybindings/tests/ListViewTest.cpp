// A list view's selection and a property holding a set of values.

#include "TestProperties.h"

#include <sdkqt_testsupport/QtEngineTest.h>
#include <sdkqt_testsupport/TestListModel.h>

#include <vxsdkpropertybindings_qt/ListViewPropertyBinding.h>

#include <QListView>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
using bindingtest::ChangeCounter;
using bindingtest::makeProperty;
using bindingtest::makeRefusingProperty;
using sdkqttest::VectorListModel;

namespace {

using Set = std::set<int>;

std::vector<int> selectedRows(const QListView& view)
{
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void select(QListView& view, std::initializer_list<int> rows)
{
    for (int row : rows)
        view.selectionModel()->select(view.model()->index(row, 0), QItemSelectionModel::Select);
}

using ListViewTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(ListViewTest, AValueSelectsEveryRowThatHoldsIt)
{
    QListView view;
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    auto property = makeProperty<Set>({4});
    auto list = boost::make_shared<VectorListModel<int>>(std::vector<int>{4, 7, 4});
    pb::ListViewPropertyBinding binding(&view, property, list);
    EXPECT_EQ(selectedRows(view), (std::vector<int>{0, 2}));

    view.clearSelection();
    EXPECT_EQ(property->value(), Set{});
    select(view, {0, 2});
    EXPECT_EQ(property->value(), Set{4});
    select(view, {1});
    EXPECT_EQ(property->value(), (Set{4, 7}));
    idle();
    EXPECT_EQ(selectedRows(view), (std::vector<int>{0, 1, 2})) << "the view's own change comes not back";
}

TEST_F(ListViewTest, APropertyChangeReselectsAtIdle)
{
    QListView view;
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    auto property = makeProperty<Set>({});
    auto list = boost::make_shared<VectorListModel<int>>(std::vector<int>{1, 2, 3});
    pb::ListViewPropertyBinding binding(&view, property, list);
    property->setValue({2, 9});
    EXPECT_TRUE(selectedRows(view).empty());
    idle();
    EXPECT_EQ(selectedRows(view), std::vector<int>{1});
    EXPECT_EQ(property->value(), (Set{2, 9})) << "a value no row has stays";
    property->setValue({});
    idle();
    EXPECT_TRUE(selectedRows(view).empty());
}

TEST_F(ListViewTest, ValuesWhoseRowsGoAreDroppedAtIdle)
{
    QListView view;
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    auto property = makeProperty<Set>({2, 3});
    auto list = boost::make_shared<VectorListModel<int>>(std::vector<int>{1, 2, 3});
    pb::ListViewPropertyBinding binding(&view, property, list);
    list->removeAt(1);
    idle();
    EXPECT_EQ(property->value(), Set{3});
    EXPECT_EQ(selectedRows(view), std::vector<int>{1});

    list->reset({3, 5});
    idle();
    EXPECT_EQ(property->value(), Set{3});
    EXPECT_EQ(selectedRows(view), std::vector<int>{0});
}

TEST_F(ListViewTest, ARefusedSelectionIsShownAndThePropertyStays)
{
    QListView view;
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    auto property = makeRefusingProperty<Set>({}, {Set{8}}, "Choose another one.");
    auto list = boost::make_shared<VectorListModel<int>>(std::vector<int>{8, 9});
    pb::ListViewPropertyBinding binding(&view, property, list);
    EXPECT_NO_THROW(select(view, {0}));
    EXPECT_EQ(property->value(), Set{});
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Choose another one."});
}
