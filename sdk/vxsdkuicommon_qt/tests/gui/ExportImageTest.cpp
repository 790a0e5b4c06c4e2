// export_image draws the current frame off-screen (OpenGL, so under a
// display) and writes the file.
#include "StatusServerFixture.h"

#include <vxsdkbase/testing.h>

#include <QFile>
#include <QImage>

using statustest::StatusServerTest;

namespace {

bool engineFunctionIsReal(const std::string& name)
{
    for (const auto& f : vxsdkbase::testing::functionTable())
        if (f.name == name)
            return f.real;
    return false;
}

} // namespace

TEST_F(StatusServerTest, ExportImageWritesTheFile)
{
    if (!engineFunctionIsReal("VexUtilExport"))
        GTEST_SKIP() << "VexUtilExport is still on its default in the engine (would abort in strict mode)";
    createZone();
    const QString file = folder.filePath("picture.png");
    client.send("export_image(file_name=" + file.toUtf8() +
                ",export_format=13,export_region=0,image_width=320,limit_to_256_color=0,use_anitialiasing=1,"
                "antialiasing_level=2)");
    EXPECT_EQ(client.take("export_image=1", true, 10000), "export_image=1") << vxsdkbase::testing::lastErrorMessage();
    const QImage picture(file);
    EXPECT_EQ(picture.width(), 320);

    // A failed export answers 0.
    const QString unwritable = folder.filePath("no-such-folder/picture.png");
    client.send("export_image(file_name=" + unwritable.toUtf8() +
                ",export_format=13,export_region=0,image_width=320,limit_to_256_color=0,use_anitialiasing=0,"
                "antialiasing_level=1)");
    EXPECT_EQ(client.take("export_image=0", true, 10000), "export_image=0");
    EXPECT_FALSE(QFile::exists(unwritable));
}
