#include <strtools/FilenameSequencer.h>

#include <boost/format/exceptions.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::filenameSequencer;

TEST(FilenameSequencer, NumberGoesBeforeAKnownExtension)
{
    struct Case {
        int number;
        std::string fileName;
        std::string format;
        std::vector<std::string> extensions;
        std::string expected;
    };
    const std::vector<std::string> images = {".png", ".jpg"};
    const std::vector<Case> cases = {
        {1, "frame.png", "%06d", images, "frame_000001.png"},
        {1, "frame.PNG", "%06d", images, "frame_000001.PNG"},
        {1, "frame.Jpg", "%06d", images, "frame_000001.Jpg"},
        {1, "frame", "%06d", images, "frame_000001.png"},
        {1, "frame.old", "%06d", images, "frame.old_000001.png"},
        {1, "frame.pn", "%06d", images, "frame.pn_000001.png"},
        {1, "out/frame.jpg", "%06d", images, "out/frame_000001.jpg"},
        {1, "/tmp/a.b/frame", "%06d", images, "/tmp/a.b/frame_000001.png"},
        {1, "/tmp/a.b/run.2.png", "%06d", images, "/tmp/a.b/run.2_000001.png"},
        {12, "frame.png", "%03d", images, "frame_012.png"},
        {12, "frame.png", "%d", images, "frame_12.png"},
        {12, "frame.png", "%1%", images, "frame_12.png"},
        {-3, "frame.png", "%d", images, "frame_-3.png"},
        {1, "frame.png", "%06d", {}, "frame.png_000001"},
        {1, "frame.png", "%06d", {".tif", ".PNG"}, "frame_000001.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + " " + c.format);
        EXPECT_EQ(c.expected, filenameSequencer(c.number, c.fileName, c.format, c.extensions));
    }
}

TEST(FilenameSequencer, BadNumberFormatsThrowTheFormattingError)
{
    const std::vector<std::string> images = {".png"};
    EXPECT_THROW(filenameSequencer(1, "frame.png", "%d-%d", images), boost::io::too_few_args);
    EXPECT_THROW(filenameSequencer(1, "frame.png", "frame", images), boost::io::too_many_args);
    EXPECT_THROW(filenameSequencer(1, "frame.png", "%", images), boost::io::bad_format_string);
}
