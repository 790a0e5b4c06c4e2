// Texts holding "&(AUXFRAME:NAME)" show the frame's aux data item NAME when
// drawn; the stored text keeps the marker.
#include "DrawHost.h"

#include <QDate>
#include <QLocale>

using namespace drawtest;

namespace {

// Counts dark pixels of the page inside a rectangle.
class DarkCounter {
public:
    explicit DarkCounter(QRect rect) : rect_(rect.normalized()) {}
    int operator()(const QImage &image) const
    {
        int dark = 0;
        for (int y = rect_.top(); y <= rect_.bottom(); ++y)
            for (int x = rect_.left(); x <= rect_.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    }

private:
    QRect rect_;
};

AuxData_s *frameAux()
{
    return VexUtilAuxDataFrameGetRef();
}

void setItem(AuxData_s *aux, const char *name, const char *value)
{
    ASSERT_EQ(VexUtilAuxDataSetItem(aux, name, reinterpret_cast<VexArbParam_t>(value), AuxDataType_String, TRUE),
              TRUE)
        << lastError();
}

std::string storedText(VexTextID_t text)
{
    char *s = nullptr;
    if (!VexUtilTextGetString(text, &s) || !s)
        return "<none>";
    std::string out(s);
    VexUtilStringDealloc(&s);
    return out;
}

} // namespace

class DynamicTextTest : public DrawTest {
protected:
    // Pixels of the page between two points of the active frame (percent).
    static QRect frameRect(double x1, double y1, double x2, double y2)
    {
        return QRect(framePixel(x1, y2), framePixel(x2, y1));
    }

    QImage drawn()
    {
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
        return host->pageImage();
    }

    // The page with a single text of that string in the frame.
    QImage withText(const std::string &text)
    {
        const VexTextID_t id = VexUtilTextCreate(CoordSys_Frame, 10, 50, Units_Frame, 8, text.c_str());
        EXPECT_NE(id, 0);
        const QImage image = drawn();
        VexUtilTextDelete(id);
        return image;
    }
};

TEST_F(DynamicTextTest, FrameAuxMarkerShowsTheItemOnceSetAndKeepsTheStoredText)
{
    const DarkCounter around(frameRect(5, 30, 95, 80));
    const char *const marker = "&(AUXFRAME:ZQ_T)";
    const VexTextID_t text = VexUtilTextCreate(CoordSys_Frame, 10, 50, Units_Frame, 8, marker);
    ASSERT_NE(text, 0);
    EXPECT_EQ(around(drawn()), 0) << "no item yet: nothing to show";

    setItem(frameAux(), "ZQ_T", "Oil rate");
    EXPECT_GT(around(drawn()), 30);
    EXPECT_EQ(storedText(text), marker);

    setItem(frameAux(), "ZQ_T", "");
    EXPECT_EQ(around(drawn()), 0) << "an empty item clears the text";
}

TEST_F(DynamicTextTest, DynamicTextDrawsAsTheTextWithItsValuesTypedIn)
{
    setItem(frameAux(), "ZQ_T", "Oil rate");
    setItem(frameAux(), "ZQ_TWO", "Field\nWell P1");
    setItem(frameAux(), "ZQ_NESTED", "&(AUXFRAME:ZQ_T)");
    struct Case {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"&(AUXFRAME:ZQ_T)", "Oil rate"},
        {"Title: &(AUXFRAME:ZQ_T) [sm3/d]", "Title: Oil rate [sm3/d]"},
        {"&(AUXFRAME:ZQ_T)&(AUXFRAME:ZQ_T)", "Oil rateOil rate"},
        {"&(AUXFRAME:ZQ_TWO)", "Field\nWell P1"},         // two lines, as typed
        {"&(AUXFRAME:ZQ_MISSING)x", "x"},                  // no such item: empty
        {"&(AUXDATASET:ZQ_T) &(UNKNOWN)", "&(AUXDATASET:ZQ_T) &(UNKNOWN)"}, // unknown forms as written
        {"&(AUXFRAME:ZQ_T", "&(AUXFRAME:ZQ_T"},             // unclosed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QImage expected = withText(c.shown);
        EXPECT_TRUE(withText(c.text) == expected);
    }
    // A value holding a marker is shown as it is, not expanded again.
    EXPECT_FALSE(withText("&(AUXFRAME:ZQ_NESTED)") == withText("Oil rate"));

    // Two lines stand above each other: about twice the rows of one.
    const QRect inside = frameRect(5, 5, 95, 95).normalized();
    auto darkRows = [&inside](const QImage &image) {
        int rows = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            bool dark = false;
            for (int x = inside.left(); x <= inside.right() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 100;
            rows += dark;
        }
        return rows;
    };
    const int one = darkRows(withText("&(AUXFRAME:ZQ_T)"));
    const int two = darkRows(withText("&(AUXFRAME:ZQ_TWO)"));
    EXPECT_GT(one, 5);
    EXPECT_GT(two, one * 3 / 2);
}

TEST_F(DynamicTextTest, DateAndTimeMarkersDrawTodayAndTheTime)
{
    const QString today = QLocale::c().toString(QDate::currentDate(), "d MMM yyyy");
    EXPECT_TRUE(withText("&(DATE)") == withText(today.toStdString())) << today.toStdString();
    const DarkCounter around(frameRect(5, 30, 95, 80));
    EXPECT_GT(around(withText("&(TIME)")), 30);
}

TEST_F(DynamicTextTest, MarkerTakesTheItemOfItsOwnFrame)
{
    // Frame 1 has the item, frame 2 (over the page's middle, active) not.
    const char *const marker = "&(AUXFRAME:ZQ_T)";
    const DarkCounter inFirst(frameRect(5, 85, 30, 97));
    AuxData_s *first = frameAux();
    ASSERT_NE(VexUtilTextCreate(CoordSys_Frame, 6, 88, Units_Frame, 5, marker), 0);
    setItem(first, "ZQ_T", "First");
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 3.0, 2.0, 3.0, 3.0), TRUE);
    const DarkCounter inSecond(frameRect(5, 30, 95, 80));
    ASSERT_NE(VexUtilTextCreate(CoordSys_Frame, 10, 50, Units_Frame, 10, marker), 0);

    QImage image = drawn();
    EXPECT_GT(inFirst(image), 20);
    EXPECT_EQ(inSecond(image), 0);

    setItem(frameAux(), "ZQ_T", "Second");
    setItem(first, "ZQ_T", "");
    image = drawn();
    EXPECT_EQ(inFirst(image), 0);
    EXPECT_GT(inSecond(image), 20);
}
