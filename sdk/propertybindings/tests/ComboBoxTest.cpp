// Combo boxes bound to properties through list models.

#include "TestProperties.h"

#include <sdkqt_testsupport/QtEngineTest.h>
#include <sdkqt_testsupport/TestListModel.h>

#include <propertybindings/ComboBoxPropertyBinding.h>

#include <vxsdkbase/VexTypes.h>

#include <QComboBox>
#include <QLineEdit>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
using bindingtest::ChangeCounter;
using bindingtest::makeProperty;
using bindingtest::makeRefusingProperty;
using sdkqttest::VectorListModel;

namespace {

template <typename T>
boost::shared_ptr<VectorListModel<T>> makeList(std::vector<T> values, std::set<int> headers = {})
{
    return boost::make_shared<VectorListModel<T>>(std::move(values), std::move(headers));
}

using ComboBoxTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(ComboBoxTest, TheComboBoxShowsTheValueAndAChoiceIsStored)
{
    QComboBox combo;
    auto property = makeProperty<int>(7);
    auto list = makeList<int>({4, 7, 9});
    pb::ComboBoxPropertyBinding<int> binding(&combo, property, list);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 1) << "the row of the value, at once";
    EXPECT_EQ(combo.currentText(), "item 7");

    ChangeCounter<int> changes(*property);
    combo.setCurrentIndex(2);
    EXPECT_EQ(property->value(), 9);
    EXPECT_EQ(changes.count, 1);
    combo.setCurrentIndex(2);
    EXPECT_EQ(changes.count, 1) << "the row of the current value sends nothing";
    combo.setCurrentIndex(-1);
    EXPECT_EQ(property->value(), 9) << "no current item: unchanged";

    property->setValue(4);
    EXPECT_EQ(combo.currentIndex(), -1);
    idle();
    EXPECT_EQ(combo.currentIndex(), 0) << "the property's change at idle";
}

TEST_F(ComboBoxTest, AfterAResetWithoutTheValueThePropertyTakesTheFirstItem)
{
    struct Case {
        std::vector<long long> values;
        std::set<int> headers;
        long long expected;
        int row; // after the idle
    };
    const Case cases[] = {
        {{100, 1, 2}, {0}, 1, 1},   // the first item that is no header
        {{3, 5}, {}, 5, 1},         // the value is still offered: kept
        {{}, {}, 5, -1},            // an empty list: kept
        {{100, 200}, {0, 1}, 5, 0}, // headers only: kept
    };
    for (const Case& c : cases) {
        QComboBox combo;
        auto property = makeProperty<long long>(5);
        auto list = makeList<long long>({5, 6});
        pb::ComboBoxPropertyBinding<long long> binding(&combo, property, list);
        ChangeCounter<long long> changes(*property);
        list->reset(c.values, c.headers);
        EXPECT_EQ(property->value(), c.expected);
        EXPECT_EQ(changes.count, c.expected == 5 ? 0 : 1) << "the reset's own row changes are not written";
        idle();
        EXPECT_EQ(combo.currentIndex(), c.row);
    }
}

TEST_F(ComboBoxTest, AValueOutsideTheListShowsRowZeroOrTheEditText)
{
    QComboBox fixed;
    auto property = makeProperty<int>(42);
    pb::ComboBoxPropertyBinding<int> binding(&fixed, property, makeList<int>({1, 2}));
    EXPECT_EQ(fixed.currentIndex(), 0);
    EXPECT_EQ(property->value(), 42) << "the property keeps its value";

    QComboBox editable;
    editable.setEditable(true);
    auto number = makeProperty<double>(2.5);
    pb::ComboBoxPropertyBinding<double> editBinding(&editable, number, makeList<double>({1.0, 10.0}));
    EXPECT_EQ(editable.currentText(), "2.5");
    EXPECT_EQ(editable.insertPolicy(), QComboBox::NoInsert);
    editable.lineEdit()->setText("3.75");
    EXPECT_TRUE(editBinding.commitText());
    EXPECT_EQ(number->value(), 3.75);
    EXPECT_EQ(editable.count(), 2) << "typed text is no new item";
}

TEST_F(ComboBoxTest, AnEditableEnumerationComboBoxTakesNoTypedText)
{
    QComboBox combo;
    combo.setEditable(true);
    auto property = makeProperty<ExportFormat_e>(ExportFormat_PNG);
    pb::ComboBoxPropertyBinding<ExportFormat_e> binding(&combo, property,
                                                        makeList<ExportFormat_e>({ExportFormat_PNG, ExportFormat_JPEG}));
    combo.lineEdit()->setText("1");
    EXPECT_FALSE(binding.commitText());
    EXPECT_EQ(combo.lineEdit()->text(), "1") << "the typed text stays";
    EXPECT_EQ(property->value(), ExportFormat_PNG);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ComboBoxTest, ARefusedChoiceIsShownAndLeavesThePropertyAlone)
{
    QComboBox combo;
    auto property = makeRefusingProperty<int>(1, {3}, "Three is refused.");
    auto list = makeList<int>({1, 3});
    pb::ComboBoxPropertyBinding<int> binding(&combo, property, list);
    EXPECT_NO_THROW(combo.setCurrentIndex(1));
    EXPECT_EQ(property->value(), 1);
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Three is refused."});

    shown().clear();
    EXPECT_NO_THROW(list->reset({3, 4})) << "the reset's choice is refused too";
    EXPECT_EQ(property->value(), 1);
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Three is refused."});
}

TEST_F(ComboBoxTest, ItemChangesRefreshTheComboBoxAtIdle)
{
    QComboBox combo;
    auto property = makeProperty<int>(8);
    auto list = makeList<int>({7, 9});
    pb::ComboBoxPropertyBinding<int> binding(&combo, property, list);
    EXPECT_EQ(combo.currentIndex(), 0);
    list->change(1, 8);
    EXPECT_EQ(combo.itemText(1), "item 8");
    idle();
    EXPECT_EQ(combo.currentIndex(), 1);
    list->append(11);
    EXPECT_EQ(combo.count(), 3);
}
