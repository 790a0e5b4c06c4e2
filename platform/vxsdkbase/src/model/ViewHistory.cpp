// Earlier views of frames: saved before each view change, taken back one by
// one, captured and restored whole; and the brackets of one interactive view
// change, which saves once and announces once at its end.
#include "model/ViewParts.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/FrameLinks.h"
#include "model/ModelState.h"

#include <string>
#include <vector>

namespace vx {
namespace views {
namespace {

bool isViewKey(const std::string &key)
{
    static const char *const prefixes[] = {
        "TwoDAxis/XDetail/RangeM",   "TwoDAxis/YDetail/RangeM",   "XYLineAxis/XDetail/RangeM",
        "XYLineAxis/YDetail/RangeM", "ThreeDAxis/XDetail/RangeM", "ThreeDAxis/YDetail/RangeM",
        "ThreeDAxis/ZDetail/RangeM", "ThreeDView/",               "GlobalThreeD/AxisScaleFact/"};
    for (const char *p : prefixes)
        if (key.compare(0, std::char_traits<char>::length(p), p) == 0)
            return true;
    return false;
}

// Puts the view values of a snapshot in place of the frame's.
void applyView(Frame &f, const ViewSnapshot &s)
{
    for (auto it = f.styles.begin(); it != f.styles.end();)
        it = isViewKey(it->first) ? f.styles.erase(it) : std::next(it);
    for (const auto &kv : s.values)
        f.styles[kv.first] = kv.second;
    f.view.reference2D = s.reference2D;
    f.view.referenceXY = s.referenceXY;
}

} // namespace

void saveForLast(Frame &f)
{
    FrameView &v = f.view;
    if (modelState().input.interactiveViewChange > 0) {
        if (v.gestureSaved)
            return;
        v.gestureSaved = true;
    }
    ViewSnapshot s;
    captureView(f, s);
    v.last.push_back(std::move(s));
    if (v.last.size() > kMaxLastViews)
        v.last.erase(v.last.begin());
}

void viewChanged(Frame &f)
{
    model().dirty = true;
    markDamaged(f.page);
    const VexUniqueID_t id = f.id;
    if (modelState().input.interactiveViewChange > 0)
        f.view.gestureChanged = true;
    else
        emitStateChange(StateChange_View, id);
    // The frames linked to it follow (it is looked up again: telling may
    // call out).
    if (Frame *frame = model().findFrame(id))
        shareLinkedValues(*frame, kViewLinks);
}

} // namespace views

using namespace views;

bool lastView()
{
    Frame *f = currentFrame("VexUtilViewLast");
    if (!f)
        return false;
    if (f->view.last.empty()) {
        setLastError("VexUtilViewLast: there is no earlier view.");
        return false;
    }
    ViewSnapshot s = std::move(f->view.last.back());
    f->view.last.pop_back();
    applyView(*f, s);
    viewChanged(*f);
    return true;
}

bool captureView(const Frame &f, ViewSnapshot &out)
{
    out = ViewSnapshot();
    out.plotType = plotTypeOf(f);
    for (const auto &kv : f.styles)
        if (isViewKey(kv.first))
            out.values.insert(kv);
    out.reference2D = f.view.reference2D;
    out.referenceXY = f.view.referenceXY;
    return true;
}

bool restoreView(const ViewSnapshot &s)
{
    Frame *f = currentFrame("VexUtilViewSet");
    if (!f)
        return false;
    saveForLast(*f);
    applyView(*f, s);
    viewChanged(*f);
    return true;
}

void startInteractiveViewChange()
{
    InputState &in = modelState().input;
    if (in.interactiveViewChange++ == 0)
        if (Frame *f = model().currentFrame()) {
            f->view.gestureSaved = false;
            f->view.gestureChanged = false;
        }
}

void finishInteractiveViewChange()
{
    InputState &in = modelState().input;
    if (in.interactiveViewChange == 0) {
        setLastError("VexUtilFinishInteractiveViewChange: no interactive view change was started.");
        return;
    }
    if (--in.interactiveViewChange > 0)
        return;
    std::vector<VexUniqueID_t> changed;
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames) {
            FrameView &v = frame->view;
            if (v.gestureChanged)
                changed.push_back(frame->id);
            v.gestureSaved = v.gestureChanged = false;
        }
    for (VexUniqueID_t id : changed)
        emitStateChange(StateChange_View, id);
}

} // namespace vx
