// List models: the default answers, the linear search and the untyped
// wrapper.

#include <sdkqt_testsupport/TestListModel.h>

#include <propertybindings/models/GenericModelWrapper.h>

#include <vxsdkbase/VexTypes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrex::sdk::ui::dialogs::propertybindings::models;
using sdkqttest::VectorListModel;

TEST(ListModel, IndexOfFindsTheFirstEqualItem)
{
    VectorListModel<int> empty;
    EXPECT_EQ(empty.indexOf(1), -1);
    EXPECT_EQ(empty.getCalls, 0) << "an empty model asks for no item";

    VectorListModel<int> list({4, 7, 4});
    EXPECT_EQ(list.indexOf(4), 0);
    EXPECT_EQ(list.indexOf(7), 1);
    EXPECT_EQ(list.indexOf(9), -1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    VectorListModel<double> doubles({1.0, nan, 0.0});
    EXPECT_EQ(doubles.indexOf(nan), -1) << "NaN is never found";
    EXPECT_EQ(doubles.indexOf(-0.0), 2) << "-0.0 finds 0.0";
}

TEST(ListModel, TheDefaultsOfTheAbstractModel)
{
    VectorListModel<int> list({3, 5}, {});
    EXPECT_FALSE(list.isEditable());
    EXPECT_FALSE(list.isHeader(0));
    EXPECT_EQ(list.getStrForEdit(1), list.getStr(1));
    EXPECT_FALSE(list.setEditedItem("9", 1));
    list.set(9, 1);
    EXPECT_EQ(list.get(1), 5) << "set changes nothing";
}

TEST(ListModel, TheWrapperAnswersForTheTypedModel)
{
    VectorListModel<Palette_e> palettes({Palette_Monochrome, Palette_Color});
    GenericModelWrapper<Palette_e> paletteWrapper(palettes);
    EXPECT_EQ(paletteWrapper.get(1).type(), QVariant::Int);
    EXPECT_EQ(paletteWrapper.get(1).toInt(), static_cast<int>(Palette_Color));

    VectorListModel<long long> numbers({5000000000LL});
    GenericModelWrapper<long long> numberWrapper(numbers);
    EXPECT_EQ(numberWrapper.get(0).type(), QVariant::LongLong);
    EXPECT_EQ(numberWrapper.get(0).toLongLong(), 5000000000LL);

    VectorListModel<double> doubles({2.5}, {0});
    {
        GenericModelWrapper<double> wrapper(doubles);
        EXPECT_EQ(wrapper.get(0).type(), QVariant::Double);
        EXPECT_EQ(wrapper.size(), 1);
        EXPECT_TRUE(wrapper.isHeader(0));
        EXPECT_EQ(wrapper.getStr(0), "item 2.5");
    }
    EXPECT_EQ(doubles.get(0), 2.5) << "the wrapper left the model as it was";
}
