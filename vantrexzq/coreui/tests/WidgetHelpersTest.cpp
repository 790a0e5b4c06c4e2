#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcoreui/WidgetHelpers.h>

#include <QButtonGroup>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>

#include <memory>
#include <stdexcept>

using namespace vantrexzq;

namespace {

std::unique_ptr<QListWidget> listOf(int count)
{
    auto list = std::make_unique<QListWidget>();
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int i = 0; i < count; ++i)
        list->addItem(QStringLiteral("item %1").arg(i + 1));
    return list;
}

struct Group {
    Group()
    {
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(std::make_unique<QRadioButton>());
            group.addButton(buttons.back().get());
        }
        for (auto& button : buttons)
            QObject::connect(button.get(), &QAbstractButton::toggled, [this](bool checked) { toggles += checked; });
    }
    std::vector<std::unique_ptr<QRadioButton>> buttons;
    QButtonGroup group;
    int toggles = 0;
};

} // namespace

TEST(WidgetHelpers, SelectedRowsFromOneSortedAndFromZeroAsSelected)
{
    auto list = listOf(8);
    for (int row : {5, 2, 3})
        list->item(row)->setSelected(true);
    std::vector<int> rows = {42};
    EXPECT_EQ(QtListSelectedRows(list.get(), rows), 3);
    EXPECT_EQ(rows, (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(QtListSelectedRows0(list.get(), rows), 3);
    EXPECT_EQ(rows, (std::vector<int>{5, 2, 3}));
    EXPECT_EQ(QtListSelectedCount(list.get()), 3);
    std::vector<std::string> texts = {"old"};
    EXPECT_EQ(QtListSelectedTexts(list.get(), texts), 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"item 6", "item 3", "item 4"}));
    EXPECT_EQ(QtListIndexOfRow(list.get(), 2).row(), 1);
}

TEST(WidgetHelpers, SelectionsAreMadeWithoutSignals)
{
    auto list = listOf(3);
    int changes = 0;
    QObject::connect(list.get(), &QListWidget::itemSelectionChanged, [&] { ++changes; });

    QtListSelectRows(list.get(), {0, 1, 99});
    std::vector<int> rows;
    QtListSelectedRows(list.get(), rows);
    EXPECT_EQ(rows, std::vector<int>{1});

    QtListSelectAll(list.get());
    EXPECT_EQ(QtListSelectedCount(list.get()), 3);
    QtListClearSelection(list.get());
    EXPECT_EQ(QtListSelectedCount(list.get()), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(list->signalsBlocked());

    list->blockSignals(true); // an earlier block stays
    QtListSelectAll(list.get());
    EXPECT_TRUE(list->signalsBlocked());
}

TEST(WidgetHelpers, RadioButtonsByNumber)
{
    Group g;
    EXPECT_EQ(QtButtonGroupGetIndex(&g.group), 0);
    EXPECT_EQ(QtButtonGroupGetIndex0(&g.group), -1);
    try {
        QtButtonGroupSetIndex(&g.group, 0);
        FAIL() << "no error for number 0";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QtButtonGroupSetIndex0: toggleNumber is invalid.");
    }
    EXPECT_THROW(QtButtonGroupSetIndex(&g.group, 4), std::logic_error);
    EXPECT_THROW(QtButtonGroupSetIndex0(&g.group, 3), std::logic_error);
    EXPECT_EQ(QtButtonGroupGetIndex(&g.group), 0);

    QtButtonGroupSetIndex(&g.group, 1);
    EXPECT_TRUE(g.buttons[0]->isChecked());
    EXPECT_EQ(QtButtonGroupGetIndex(&g.group), 1);
    QtButtonGroupSetIndex0(&g.group, 2);
    EXPECT_EQ(QtButtonGroupGetIndex0(&g.group), 2);
    EXPECT_EQ(g.toggles, 0);

    g.buttons[1]->blockSignals(true); // unblocked afterwards, whatever it was
    QtButtonGroupSetIndex(&g.group, 2);
    EXPECT_FALSE(g.buttons[1]->signalsBlocked());
}

TEST(WidgetHelpers, TheMainWindowIsTheFirstTopLevelMainWindow)
{
    QWidget plain;
    EXPECT_EQ(getQtMainWindow(), nullptr);
    QMainWindow window;
    EXPECT_EQ(getQtMainWindow(), &window);
}

TEST(WidgetHelpers, AShownWidgetIsOnAScreen)
{
    QWidget widget;
    widget.resize(50, 50);
    widget.show();
    EXPECT_TRUE(QtWidgetIsOnScreen(&widget));
}

class ColorIcons : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
    }
};

TEST_F(ColorIcons, EngineColoursBecomeSolidIcons)
{
    ZQAppLock lock;
    QRadioButton button;
    button.resize(100, 30);
    button.setIconSize(QSize(16, 16));
    QtButtonSetColorIcon(&button, 2);
    unsigned char red = 0, green = 0, blue = 0;
    VexUtilColorMapGetBasicColorRGB(2, &red, &green, &blue);
    ASSERT_FALSE(button.icon().isNull());
    const QList<QSize> sizes = button.icon().availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.front(), QSize(16, 18));
    const QImage image = button.icon().pixmap(sizes.front()).toImage();
    EXPECT_EQ(image.pixelColor(8, 9), QColor(red, green, blue, 255));

    QtButtonSetColorIcon(&button, -1);
    EXPECT_TRUE(button.icon().isNull());
}
