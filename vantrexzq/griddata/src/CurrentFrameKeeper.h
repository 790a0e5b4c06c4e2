#pragma once
// The grid frame current when the keeper is made is made current again when
// it goes (grid frame 1 when a special frame was current).
#include <zqgriddata/GridFrameOptionsInterface.h>

namespace vantrexzq {

class CurrentFrameKeeper {
public:
    explicit CurrentFrameKeeper(GridFrameOptionsInterface& frames)
        : frames(frames), remembered(frames.getCurrentFrameIndex())
    {
    }
    ~CurrentFrameKeeper()
    {
        if (remembered > 0)
            frames.activateFrame(remembered);
        else
            frames.activateMainFrame();
    }
    CurrentFrameKeeper(const CurrentFrameKeeper&) = delete;
    CurrentFrameKeeper& operator=(const CurrentFrameKeeper&) = delete;

private:
    GridFrameOptionsInterface& frames;
    int remembered;
};

} // namespace vantrexzq
