// The preview picture a layout keeps when it is saved with "IncludePreview".
#include "DrawHost.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace drawtest;

namespace {

class LayoutPreviewTest : public DrawTest {
protected:
    bool save(const std::string &name, bool preview)
    {
        const std::string path = (dir / name).string();
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendString(a, "FName", path.c_str());
        VexUtilArgListAppendInt(a, "IncludeData", 1);
        VexUtilArgListAppendInt(a, "IncludePreview", preview ? 1 : 0);
        const bool ok = VexUtilSaveLayoutX(a) == TRUE;
        VexUtilArgListDealloc(&a);
        return ok;
    }
    QJsonObject layoutOf(const std::string &name)
    {
        const std::string text = testsupport::readFile((dir / name).string());
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object()["layout"].toObject();
    }
};

} // namespace

TEST_F(LayoutPreviewTest, APreviewOfTheCurrentPageIsKeptWhenAskedFor)
{
    makeXYFrame({0, 1}, {0, 1});
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
    ASSERT_TRUE(save("with.lpk", true)) << lastError();
    ASSERT_TRUE(save("without.lpk", false)) << lastError();

    const QJsonObject preview = layoutOf("with.lpk")["preview"].toObject();
    EXPECT_EQ(preview["format"].toString(), "png");
    const QImage picture = QImage::fromData(QByteArray::fromBase64(preview["data"].toString().toLatin1()), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 320);
    EXPECT_EQ(picture.size(), QSize(preview["width"].toInt(), preview["height"].toInt()));
    EXPECT_LT(distance(picture.pixelColor(picture.width() / 10, picture.height() / 2), basic(2)), 30)
        << "the red frame background";
    EXPECT_FALSE(layoutOf("without.lpk").contains("preview"));

    // The layout opens as before.
    const std::string path = (dir / "with.lpk").string();
    EXPECT_EQ(VexUtilOpenLayout(path.c_str(), nullptr, FALSE), TRUE) << lastError();
}
