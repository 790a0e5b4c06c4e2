// The layout model: an ordered list of pages, each with an ordered list of
// frames (last = top = active). The current frame is what the VexUtil
// queries answer for: the top frame of the current page, or the frame a
// lightweight walk points at.
#pragma once

#include "model/Annotations.h"
#include "model/AuxData.h"
#include "model/Maps.h"
#include "model/Streamtraces.h"
#include "model/View.h"
#include "style/StyleDatum.h"

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vx {

// Unique ids of pages, frames, data sets, texts and geometries: one counter
// for the whole process, never 0.
VexUniqueID_t newUniqueID();

struct Page;
struct DataSet;

struct Frame {
    Frame(Page *owner, std::string frameName);
    ~Frame();
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

    VexUniqueID_t id;
    std::string name;
    Page *page;
    StyleBag styles;
    AuxData_s *aux;
    // The frame's data set; several frames may share one (model/DataSet.h).
    std::shared_ptr<DataSet> dataSet;
    double solutionTime = 0.0;
    FrameAnnotations annotations;
    FrameMaps maps;
    FrameView view;
    FrameStreamtraces streamtraces;
};

struct Page {
    explicit Page(VexPageHandle_t pageHandle);

    VexUniqueID_t id;
    VexPageHandle_t handle;
    std::vector<std::unique_ptr<Frame>> frames; // bottom first, top last
    StyleBag styles;
    bool damaged = false;
    bool fullRedraw = false;
    int framesMade = 0;
    WorkView workView;

    Frame *top() const { return frames.empty() ? nullptr : frames.back().get(); }
};

enum class WalkKind { None, Pop, Loop, AllPages };

class Model {
public:
    std::vector<std::unique_ptr<Page>> pages;
    Page *current = nullptr;
    bool dirty = false;
    bool printPreview = false;

    Page *currentPage() const;
    Frame *currentFrame() const;
    Frame *activeFrame() const;
    Frame *findFrame(VexUniqueID_t id) const;
    Page *findPage(VexUniqueID_t id) const;
    size_t indexOf(const Page *page) const;

    // Lightweight walks move only the current-frame pointer.
    void startWalk(WalkKind kind);
    bool nextWalk();
    void endWalk();
    bool walking() const { return walk_.kind != WalkKind::None; }

private:
    struct Walk {
        WalkKind kind = WalkKind::None;
        std::vector<VexUniqueID_t> frames;
        size_t index = 0;
    };
    Walk walk_;
};

// Whether frames are gone from the model, each looked up once (for caches
// dropping what frames no longer there made).
class GoneFrames {
public:
    bool operator()(VexUniqueID_t frameID);

private:
    std::map<VexUniqueID_t, bool> gone_;
};

// Operations on the layout that talk to the host and announce changes.
// Each failure sets the last error message.

// Asks the host for a page (page-create callback, which answers through
// createPage); without a callback the engine makes the page itself.
bool requestNewPage();
// Makes a page for the host's handle, makes it current, calls the
// new-current callback and announces state change 50.
Page *createPage(VexPageHandle_t handle);
bool deleteCurrentPage();
bool setCurrentPage(VexUniqueID_t pageID);
Frame *createFrame(bool useSuppliedSize, double x, double y, double width, double height);
bool deleteFrame(VexUniqueID_t frameID);
bool popFrame(VexUniqueID_t frameID);
bool pushFrame(VexUniqueID_t frameID);
bool activateFrameAt(double paperX, double paperY);
bool newLayout();
// Destroys every page (page-destroy callbacks included).
void releaseLayout();
void markDamaged(Page *page, bool fullRedraw = true);
// The host's new-current and page-destroy callbacks (nothing without one).
void callNewCurrent(VexPageHandle_t handle);
void callPageDestroy(VexPageHandle_t handle);

} // namespace vx
