#include "model/FrameLinks.h"

#include "core/StateBus.h"
#include "model/FrameStyle.h"
#include "model/ModelState.h"

#include <utility>
#include <vector>

namespace vx {
namespace {

const std::string kLinking = "GlobalLinking/BetweenFrames/";

struct LinkInfo {
    FrameLink link;
    const char *name; // the frame's switch
    // The style keys the link shares (a key belongs to it when it starts
    // with one of them); none for the contour levels.
    std::vector<std::string> keys;
    // The style path a frame taking values announces.
    std::vector<std::string> announced;
};

const std::vector<LinkInfo> &linkInfos()
{
    static const std::vector<LinkInfo> infos = {
        {FrameLink_ContourLevels, "LinkContourLevels", {}, {"GlobalContour", "Levels"}},
        {FrameLink_3DView, "Link3DView", {"ThreeDView/", "GlobalThreeD/AxisScaleFact/"}, {}},
        {FrameLink_ValueBlanking, "LinkValueBlanking", {"Blanking/Value/"}, {"Blanking", "Value"}},
        {FrameLink_SlicePositions,
         "LinkSlicePositions",
         {"GlobalSlice/Position1/", "GlobalSlice/Position2/"},
         {"GlobalSlice"}},
        {FrameLink_IsoSurfaceValues, "LinkIsoSurfaceValues", {"IsoSurfaceAttributes/Isovalue"}, {"IsoSurfaceAttributes"}},
        {FrameLink_XAxisRange, "LinkXAxisRange", {"TwoDAxis/XDetail/RangeMin", "TwoDAxis/XDetail/RangeMax"}, {}},
        {FrameLink_YAxisRange, "LinkYAxisRange", {"TwoDAxis/YDetail/RangeMin", "TwoDAxis/YDetail/RangeMax"}, {}},
    };
    return infos;
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isKeyOf(const LinkInfo &info, const std::string &key)
{
    for (const std::string &prefix : info.keys)
        if (startsWith(key, prefix))
            return true;
    return false;
}

bool links(const Frame &frame, const LinkInfo &info)
{
    return frameFlag(frame, kLinking + info.name);
}

LgIndex_t linkGroupOf(const Frame &frame)
{
    return static_cast<LgIndex_t>(frameNumber(frame, kLinking + "LinkGroup", -1, 1));
}

// Gives to the values of the link from; answers the contour groups whose
// levels changed (bit g - 1), or 1 when style values changed.
unsigned copyLinked(const LinkInfo &info, const Frame &from, Frame &to)
{
    if (info.link == FrameLink_ContourLevels) {
        unsigned groups = 0;
        for (int g = 0; g < 8; ++g)
            if (to.maps.contourLevels[g] != from.maps.contourLevels[g]) {
                to.maps.contourLevels[g] = from.maps.contourLevels[g];
                groups |= 1u << g;
            }
        return groups;
    }
    std::vector<std::pair<std::string, StyleDatum>> given, had;
    for (const auto &kv : from.styles)
        if (isKeyOf(info, kv.first))
            given.emplace_back(kv);
    for (const auto &kv : to.styles)
        if (isKeyOf(info, kv.first))
            had.emplace_back(kv);
    if (given == had)
        return 0;
    for (const auto &kv : had)
        to.styles.erase(kv.first);
    to.styles.insert(given.begin(), given.end());
    return 1;
}

// A frame took values of a link: it is redrawn and tells.
void announceTaken(const LinkInfo &info, Frame &frame, unsigned changed)
{
    model().dirty = true;
    markDamaged(frame.page);
    if (info.link & kViewLinks) {
        if (modelState().input.interactiveViewChange > 0)
            frame.view.gestureChanged = true; // told at the end of the gesture
        else
            emitStateChange(StateChange_View, frame.id);
        return;
    }
    for (int g = 0; g < 8; ++g) {
        if (info.link == FrameLink_ContourLevels && !(changed & (1u << g)))
            continue;
        StateEvent event = makeEvent(StateChange_Style, frame.id);
        event.styleParameters = info.announced;
        if (info.link == FrameLink_ContourLevels) {
            event.hasIntegerArgument = true;
            event.integerArgument = g + 1;
        }
        emitStateChange(event);
        if (info.link != FrameLink_ContourLevels)
            break;
    }
}

// The frames of the page of frame other than itself, bottom first.
std::vector<VexUniqueID_t> otherFrames(const Frame &frame)
{
    std::vector<VexUniqueID_t> ids;
    if (frame.page)
        for (const auto &f : frame.page->frames)
            if (f.get() != &frame)
                ids.push_back(f->id);
    return ids;
}

// Values copied while sharing do not share again.
bool g_sharing = false;

struct Sharing {
    Sharing() { g_sharing = true; }
    ~Sharing() { g_sharing = false; }
    Sharing(const Sharing &) = delete;
    Sharing &operator=(const Sharing &) = delete;
};

} // namespace

unsigned linksOfStylePath(const std::string &path)
{
    unsigned found = 0;
    for (const LinkInfo &info : linkInfos())
        if (isKeyOf(info, path))
            found |= info.link;
    return found;
}

void shareLinkedValues(Frame &source, unsigned which)
{
    if (g_sharing || which == 0)
        return;
    const Sharing sharing;
    const VexUniqueID_t sourceID = source.id;
    for (const LinkInfo &info : linkInfos()) {
        if (!(which & info.link))
            continue;
        // Telling may call out: the frames are looked up again each time.
        for (VexUniqueID_t id : otherFrames(source)) {
            Frame *from = model().findFrame(sourceID);
            Frame *to = model().findFrame(id);
            if (!from || !to || to->page != from->page || !links(*from, info) || !links(*to, info) ||
                linkGroupOf(*to) != linkGroupOf(*from))
                continue;
            if (const unsigned changed = copyLinked(info, *from, *to))
                announceTaken(info, *to, changed);
        }
    }
}

void frameLinkingChanged(Frame &frame, const std::string &path)
{
    if (g_sharing || !startsWith(path, kLinking))
        return;
    const std::string name = path.substr(kLinking.size());
    const Sharing sharing;
    const VexUniqueID_t frameID = frame.id;
    for (const LinkInfo &info : linkInfos()) {
        if (name != "LinkGroup" && name != info.name)
            continue;
        Frame *to = model().findFrame(frameID);
        if (!to || !links(*to, info))
            continue;
        // The first frame of the group that links the same.
        for (VexUniqueID_t id : otherFrames(*to)) {
            const Frame *from = model().findFrame(id);
            if (!from || !links(*from, info) || linkGroupOf(*from) != linkGroupOf(*to))
                continue;
            if (const unsigned changed = copyLinked(info, *from, *to))
                announceTaken(info, *to, changed);
            break;
        }
    }
}

} // namespace vx
