// Movie files written frame by frame with FFmpeg's libraries: AVI (MPEG-4
// part 2 video) and MPEG-4 (H.264 video when the encoder is there, else
// MPEG-4 part 2). Frames are RGB pictures; the movie takes the size of the
// first one, rounded up to even numbers by repeating the last column and
// row (the encoders need even sizes); later pictures of another size are
// scaled to it. The file is written beside its destination and renamed
// into place by finish; a movie cancelled or failed leaves no file behind
// (and an older file of the name untouched).
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>

class QImage;

namespace vx {

class MovieWriter {
public:
    // Only records the name, format and speed; the file is made with the
    // first frame.
    MovieWriter(std::string fileName, ExportFormat_e format, double framesPerSecond);
    ~MovieWriter(); // cancels a movie not finished
    MovieWriter(const MovieWriter &) = delete;
    MovieWriter &operator=(const MovieWriter &) = delete;

    // Whether this engine writes movies of the format (AVI and MPEG-4).
    static bool writes(ExportFormat_e format);

    bool addFrame(const QImage &picture, std::string &error);
    // Writes what the encoder holds back and the file's index, and renames
    // the file into place; false (and no file) when no frame was added.
    bool finish(std::string &error);
    void cancel();
    int frames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vx
