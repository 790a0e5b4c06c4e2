#include "io/Movie.h"

#include "io/StagingFile.h"

#include <QImage>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vx {
namespace {

std::string avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct MovieWriter::Impl {
    std::string fileName;
    ExportFormat_e format;
    double framesPerSecond;
    std::string staging;

    AVFormatContext *output = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVFrame *rgb = nullptr; // the picture in FFmpeg's row alignment
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;
    int pictureWidth = 0; // of the first picture
    int pictureHeight = 0;
    int width = 0; // of the movie (even)
    int height = 0;
    int frames = 0;
    bool failed = false;

    ~Impl() { close(true); }

    bool fail(std::string &error, const std::string &what)
    {
        error = fileName + ": " + what;
        failed = true;
        close(true);
        return false;
    }

    void close(bool removeFile)
    {
        if (output && output->pb)
            avio_closep(&output->pb);
        if (output)
            avformat_free_context(output);
        output = nullptr;
        stream = nullptr;
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_frame_free(&rgb);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        scaler = nullptr;
        if (removeFile && !staging.empty()) {
            std::error_code ec;
            std::filesystem::remove(staging, ec);
        }
        staging.clear();
    }

    bool open(int pictureWidth, int pictureHeight, std::string &error)
    {
        // The encoders' progress notes are no news to the user; a host that
        // chose a level of its own keeps it.
        if (av_log_get_level() == AV_LOG_INFO)
            av_log_set_level(AV_LOG_ERROR);
        this->pictureWidth = pictureWidth;
        this->pictureHeight = pictureHeight;
        width = pictureWidth + (pictureWidth & 1);
        height = pictureHeight + (pictureHeight & 1);
        const bool mp4 = format == ExportFormat_MPEG4;
        if (!reserveStagingFile(fileName, staging, error)) {
            error = fileName + ": " + error;
            failed = true;
            return false;
        }
        int code = avformat_alloc_output_context2(&output, nullptr, mp4 ? "mp4" : "avi", staging.c_str());
        if (code < 0 || !output)
            return fail(error, "the movie file cannot be made (" + avError(code) + ").");
        const AVCodec *encoder = mp4 ? avcodec_find_encoder(AV_CODEC_ID_H264) : nullptr;
        if (!encoder)
            encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder)
            return fail(error, "FFmpeg has no video encoder for this format.");
        stream = avformat_new_stream(output, nullptr);
        codec = avcodec_alloc_context3(encoder);
        if (!stream || !codec)
            return fail(error, "there is not enough memory for the movie.");
        const double fps = std::isfinite(framesPerSecond) && framesPerSecond > 0.0 ? framesPerSecond : 10.0;
        const AVRational rate = av_d2q(fps, 65535);
        codec->codec_id = encoder->id;
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = av_inv_q(rate);
        codec->framerate = rate;
        codec->gop_size = 12;
        codec->max_b_frames = 0;
        if (encoder->id == AV_CODEC_ID_H264) {
            av_opt_set(codec->priv_data, "preset", "medium", 0);
            av_opt_set(codec->priv_data, "crf", "18", 0);
        } else {
            // Fine quantisation: plots are sharp lines on flat colours.
            codec->flags |= AV_CODEC_FLAG_QSCALE;
            codec->global_quality = FF_QP2LAMBDA * 2;
        }
        if (output->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((code = avcodec_open2(codec, encoder, nullptr)) < 0)
            return fail(error, "the video encoder cannot be started (" + avError(code) + ").");
        if ((code = avcodec_parameters_from_context(stream->codecpar, codec)) < 0)
            return fail(error, "the video stream cannot be set up (" + avError(code) + ").");
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = rate;
        if ((code = avio_open(&output->pb, staging.c_str(), AVIO_FLAG_WRITE)) < 0)
            return fail(error, "cannot write the file (" + avError(code) + ").");
        if ((code = avformat_write_header(output, nullptr)) < 0)
            return fail(error, "cannot write the movie's header (" + avError(code) + ").");
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet)
            return fail(error, "there is not enough memory for the movie.");
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        if ((code = av_frame_get_buffer(frame, 0)) < 0)
            return fail(error, "there is not enough memory for a movie frame (" + avError(code) + ").");
        rgb = av_frame_alloc();
        if (!rgb)
            return fail(error, "there is not enough memory for the movie.");
        rgb->format = AV_PIX_FMT_BGRA;
        rgb->width = width;
        rgb->height = height;
        if ((code = av_frame_get_buffer(rgb, 0)) < 0)
            return fail(error, "there is not enough memory for a movie frame (" + avError(code) + ").");
        scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                nullptr, nullptr, nullptr);
        if (!scaler)
            return fail(error, "the pictures cannot be converted for the encoder.");
        return true;
    }

    // Hands a frame (null: the end) to the encoder and writes the packets
    // it gives back.
    bool encode(AVFrame *input, std::string &error)
    {
        int code = avcodec_send_frame(codec, input);
        if (code < 0)
            return fail(error, "the video encoder refused a frame (" + avError(code) + ").");
        for (;;) {
            code = avcodec_receive_packet(codec, packet);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return true;
            if (code < 0)
                return fail(error, "the video encoder failed (" + avError(code) + ").");
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            code = av_interleaved_write_frame(output, packet);
            av_packet_unref(packet);
            if (code < 0)
                return fail(error, "cannot write the file (" + avError(code) + ").");
        }
    }
};

MovieWriter::MovieWriter(std::string fileName, ExportFormat_e format, double framesPerSecond)
    : impl_(std::make_unique<Impl>())
{
    impl_->fileName = std::move(fileName);
    impl_->format = format;
    impl_->framesPerSecond = framesPerSecond;
}

MovieWriter::~MovieWriter() = default;

bool MovieWriter::writes(ExportFormat_e format)
{
    return format == ExportFormat_AVI || format == ExportFormat_MPEG4;
}

bool MovieWriter::addFrame(const QImage &picture, std::string &error)
{
    Impl &m = *impl_;
    if (m.failed) {
        error = m.fileName + ": the movie failed already.";
        return false;
    }
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        error = m.fileName + ": the picture of the frame is empty.";
        return false;
    }
    if (!m.output && !m.open(picture.width(), picture.height(), error))
        return false;

    // The picture at the movie's size, the extra column and row repeating
    // the last ones.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.width() != m.pictureWidth || image.height() != m.pictureHeight)
        image = image.scaled(m.pictureWidth, m.pictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.width() != m.width || image.height() != m.height) {
        QImage even(m.width, m.height, QImage::Format_RGB32);
        for (int y = 0; y < m.height; ++y) {
            const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(std::min(y, m.pictureHeight - 1)));
            auto *dst = reinterpret_cast<QRgb *>(even.scanLine(y));
            for (int x = 0; x < m.width; ++x)
                dst[x] = src[std::min(x, m.pictureWidth - 1)];
        }
        image = even;
    }
    int code = av_frame_make_writable(m.frame);
    if (code < 0)
        return m.fail(error, "a movie frame cannot be written (" + avError(code) + ").");
    // Through a buffer of FFmpeg's row alignment: the converter's fast paths
    // read whole blocks of a row.
    int code0 = av_frame_make_writable(m.rgb);
    if (code0 < 0)
        return m.fail(error, "a movie frame cannot be written (" + avError(code0) + ").");
    for (int y = 0; y < m.height; ++y)
        std::memcpy(m.rgb->data[0] + static_cast<ptrdiff_t>(y) * m.rgb->linesize[0], image.constScanLine(y),
                    static_cast<size_t>(m.width) * 4);
    sws_scale(m.scaler, m.rgb->data, m.rgb->linesize, 0, m.height, m.frame->data, m.frame->linesize);
    m.frame->pts = m.frames;
    if (!m.encode(m.frame, error))
        return false;
    ++m.frames;
    return true;
}

bool MovieWriter::finish(std::string &error)
{
    Impl &m = *impl_;
    if (m.failed) {
        error = m.fileName + ": the movie failed; nothing was written.";
        return false;
    }
    if (!m.output || m.frames == 0) {
        error = m.fileName + ": no frame was recorded; nothing was written.";
        m.close(true);
        return false;
    }
    if (!m.encode(nullptr, error))
        return false;
    int code = av_write_trailer(m.output);
    if (code < 0)
        return m.fail(error, "cannot finish the movie file (" + avError(code) + ").");
    if ((code = avio_closep(&m.output->pb)) < 0)
        return m.fail(error, "cannot write the file (" + avError(code) + ").");
    std::error_code ec;
    std::filesystem::rename(m.staging, m.fileName, ec);
    if (ec)
        return m.fail(error, "cannot put the file in place (" + ec.message() + ").");
    m.staging.clear();
    m.close(false);
    return true;
}

void MovieWriter::cancel()
{
    impl_->close(true);
    impl_->failed = true;
}

int MovieWriter::frames() const
{
    return impl_->frames;
}

} // namespace vx
