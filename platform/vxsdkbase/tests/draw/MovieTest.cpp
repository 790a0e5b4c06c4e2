// AVI and MPEG-4 movies recorded frame by frame, decoded again with FFmpeg's
// libraries: frame count, size and the colours of the frames.
#include "DrawHost.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <fstream>

using namespace drawtest;
namespace fs = std::filesystem;

namespace {

// The frames of a movie file as pictures; empty when it cannot be read.
struct Decoded {
    std::string container; // the demuxer's name
    std::vector<QImage> frames;
    double framesPerSecond = 0.0;
};

Decoded decode(const std::string &path)
{
    Decoded out;
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return out;
    AVCodecContext *codec = nullptr;
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    SwsContext *toRgb = nullptr;
    const AVCodec *decoder = nullptr;
    const int video = avformat_find_stream_info(input, nullptr) >= 0
                          ? av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)
                          : -1;
    if (video >= 0 && decoder) {
        out.container = input->iformat->name;
        out.framesPerSecond = av_q2d(input->streams[video]->avg_frame_rate);
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, input->streams[video]->codecpar);
        if (avcodec_open2(codec, decoder, nullptr) >= 0) {
            auto take = [&] {
                while (avcodec_receive_frame(codec, frame) >= 0) {
                    // Converted into a frame of FFmpeg's own row alignment.
                    AVFrame *rgb = av_frame_alloc();
                    rgb->format = AV_PIX_FMT_BGRA;
                    rgb->width = frame->width;
                    rgb->height = frame->height;
                    av_frame_get_buffer(rgb, 0);
                    toRgb = sws_getCachedContext(toRgb, frame->width, frame->height,
                                                 static_cast<AVPixelFormat>(frame->format), frame->width,
                                                 frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr,
                                                 nullptr);
                    sws_scale(toRgb, frame->data, frame->linesize, 0, frame->height, rgb->data, rgb->linesize);
                    QImage image(frame->width, frame->height, QImage::Format_RGB32);
                    for (int y = 0; y < frame->height; ++y)
                        std::memcpy(image.scanLine(y), rgb->data[0] + static_cast<ptrdiff_t>(y) * rgb->linesize[0],
                                    static_cast<size_t>(frame->width) * 4);
                    av_frame_free(&rgb);
                    out.frames.push_back(image);
                }
            };
            while (av_read_frame(input, packet) >= 0) {
                if (packet->stream_index == video && avcodec_send_packet(codec, packet) >= 0)
                    take();
                av_packet_unref(packet);
            }
            avcodec_send_packet(codec, nullptr);
            take();
        }
    }
    sws_freeContext(toRgb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&input);
    return out;
}

class MovieTest : public DrawTest {
protected:
    void setup(ExportFormat_e format, int width, const std::string &name)
    {
        exportSetup(format, ExportRegion_CurrentFrame, width, name);
    }
    void background(int color)
    {
        ASSERT_LE(setStyle({"FrameLayout", "BackgroundColor"}, 0, color), SetValueReturnCode_DuplicateValue);
    }
    std::string file(const std::string &name) const { return (dir / name).string(); }

    // Files of the folder, to see that nothing is left beside a movie.
    std::vector<std::string> folder() const
    {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(MovieTest, EachFrameOfAMovieIsThePictureOfItsMoment)
{
    const struct {
        ExportFormat_e format;
        const char *name;
        const char *container;
    } cases[] = {
        {ExportFormat_AVI, "plot.avi", "avi"},
        {ExportFormat_MPEG4, "plot.mp4", "mov,mp4,m4a,3gp,3g2,mj2"},
    };
    const int colors[] = {2, 3, 4}; // red, green, blue frame backgrounds
    ASSERT_LE(VexUtilExportSetup("AnimationSpeed", nullptr, 5.0, 0), SetValueReturnCode_DuplicateValue);
    // The size of the picture the export makes of the frame.
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_PNG, 160, file("size.png")));
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    const QSize size = QImage(QString::fromStdString(file("size.png"))).size();
    ASSERT_EQ(size.width(), 160);
    fs::remove(file("size.png"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(setup(c.format, 160, file(c.name)));
        ASSERT_EQ(VexUtilExportStart(), TRUE) << lastError();
        for (int color : colors) {
            ASSERT_NO_FATAL_FAILURE(background(color));
            ASSERT_EQ(VexUtilExportNextFrame(), TRUE) << lastError();
        }
        EXPECT_FALSE(fs::exists(file(c.name))) << "the movie appears when it is finished";
        ASSERT_EQ(VexUtilExportFinish(), TRUE) << lastError();
        const Decoded movie = decode(file(c.name));
        EXPECT_EQ(movie.container, c.container);
        ASSERT_EQ(movie.frames.size(), 3u);
        EXPECT_NEAR(movie.framesPerSecond, 5.0, 1e-6);
        for (size_t k = 0; k < 3; ++k) {
            const QImage &f = movie.frames[k];
            EXPECT_EQ(f.size(), QSize(160, size.height() + size.height() % 2)) << "frame " << k;
            EXPECT_LT(distance(f.pixelColor(f.width() / 2, f.height() / 2), basic(colors[k])), 40)
                << "frame " << k << ": " << f.pixelColor(f.width() / 2, f.height() / 2).name().toStdString();
        }
    }
    EXPECT_EQ(folder(), (std::vector<std::string>{"plot.avi", "plot.mp4"})) << "nothing left beside the movies";
}

TEST_F(MovieTest, OddSizesArePaddedToEvenOnes)
{
    // A frame of one colour to its edges: the padding must show it too.
    ASSERT_NO_FATAL_FAILURE(background(3));
    ASSERT_LE(setStyle({"FrameLayout", "ShowBorder"}, 0, 0), SetValueReturnCode_DuplicateValue);
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_PNG, 101, file("odd.png")));
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    const QImage picture(QString::fromStdString(file("odd.png")));
    const QSize size = picture.size();
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_MPEG4, 101, file("odd.mp4")));
    ASSERT_EQ(VexUtilExportStart(), TRUE) << lastError();
    ASSERT_EQ(VexUtilExportNextFrame(), TRUE) << lastError();
    ASSERT_EQ(VexUtilExportFinish(), TRUE) << lastError();
    const Decoded movie = decode(file("odd.mp4"));
    ASSERT_EQ(movie.frames.size(), 1u);
    const QSize even(size.width() + size.width() % 2, size.height() + size.height() % 2);
    EXPECT_EQ(movie.frames[0].size(), even);
    EXPECT_EQ(even.width(), 102);
    const int y = size.height() / 2;
    ASSERT_LT(distance(picture.pixelColor(size.width() - 1, y), basic(3)), 30);
    EXPECT_LT(distance(movie.frames[0].pixelColor(even.width() - 1, y), basic(3)), 40)
        << "the padding repeats the last column";
    EXPECT_LT(distance(movie.frames[0].pixelColor(even.width() / 2, even.height() - 1), basic(3)), 40)
        << "and the last row";
}

TEST_F(MovieTest, ACancelledOrEmptyMovieLeavesNoFileAndAnOlderOneStands)
{
    const std::string older = file("kept.avi");
    {
        std::ofstream(older) << "an older movie";
    }
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_AVI, 80, older));
    ASSERT_EQ(VexUtilExportStart(), TRUE) << lastError();
    ASSERT_EQ(VexUtilExportNextFrame(), TRUE) << lastError();
    VexUtilExportCancel();
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
    EXPECT_EQ(testsupport::readFile(older), "an older movie");

    ASSERT_EQ(VexUtilExportStart(), TRUE) << lastError();
    EXPECT_EQ(VexUtilExportFinish(), FALSE) << "no frame";
    EXPECT_NE(lastError().find("no frame was recorded"), std::string::npos) << lastError();
    EXPECT_EQ(testsupport::readFile(older), "an older movie");
    EXPECT_EQ(folder(), std::vector<std::string>{"kept.avi"});
}

TEST_F(MovieTest, MoviesOfFormatsWithoutALinuxEncoderAreRefused)
{
    for (ExportFormat_e f : {ExportFormat_WMV, ExportFormat_Flash, ExportFormat_FlashVideo, ExportFormat_RasterMetafile}) {
        SCOPED_TRACE(static_cast<int>(f));
        ASSERT_NO_FATAL_FAILURE(setup(f, 80, file("m.out")));
        EXPECT_EQ(VexUtilExportStart(), FALSE);
        EXPECT_NE(lastError().find("cannot be written on Linux"), std::string::npos) << lastError();
        EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
    }
    EXPECT_TRUE(folder().empty());
}

TEST_F(MovieTest, AnimatingLineMapsRecordsOneFramePerMap)
{
    makeXYFrame({0, 1, 2}, {0, 1, 0});
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_PNG, 80, file("unused.png")));
    const std::string name = file("maps.avi");
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "Start", 1);
    VexUtilArgListAppendInt(args, "End", 3);
    VexUtilArgListAppendInt(args, "CreateMovieFile", 1);
    VexUtilArgListAppendInt(args, "ExportFormat", ExportFormat_AVI);
    VexUtilArgListAppendString(args, "FName", name.c_str());
    VexUtilArgListAppendDouble(args, "AnimationSpeed", 2.0);
    EXPECT_EQ(VexUtilAnimateLineMapsX(args), TRUE) << lastError();
    VexUtilArgListDealloc(&args);
    const Decoded movie = decode(name);
    EXPECT_EQ(movie.frames.size(), 3u);
    EXPECT_NEAR(movie.framesPerSecond, 2.0, 1e-6);
    EXPECT_FALSE(fs::exists(file("unused.png")));
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
}
