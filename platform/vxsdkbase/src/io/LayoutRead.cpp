// Opening the layout file (io/LayoutFile.h): the file and its data are read
// into frames that belong to no page yet; only when all of it was read do
// they go into the model.
#include "core/Messages.h"
#include "core/StateBus.h"
#include "io/IoState.h"
#include "io/LayoutCodec.h"
#include "io/LayoutFile.h"
#include "model/DataFile.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "style/StyleState.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace vx {
namespace {
namespace fs = std::filesystem;
using namespace layout;

constexpr std::uintmax_t kMaxLayoutBytes = 256u * 1024u * 1024u;

struct SavedFieldMap {
    std::vector<LgIndex_t> zones;
    LgIndex_t strand = 0;
    bool active = true;
    StyleBag styles;
};

struct PagePlan {
    StyleBag styles;
    std::vector<std::unique_ptr<Frame>> frames; // bottom first, no page yet
};

struct LayoutPlan {
    StyleBag globals;
    std::vector<std::shared_ptr<DataSet>> dataSets;
    std::vector<PagePlan> pages;
    size_t currentPage = 0;
};

std::string indexed(const std::string &where, int k)
{
    return where + "[" + std::to_string(k) + "]";
}

bool readDocument(const std::string &path, QJsonObject &root, std::string &error)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? "not a file." : "the file does not exist.";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxLayoutBytes) {
        error = ec ? "cannot read the size of the file." : "the file is too large for a layout file.";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    QByteArray bytes(static_cast<int>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        error = "cannot read the file.";
        return false;
    }
    auto notOurs = [&] {
        error = "not a layout file of this engine.";
        return false;
    };
    const int start = static_cast<int>(std::find_if(bytes.begin(), bytes.end(),
                                                    [](char c) { return !std::isspace(static_cast<unsigned char>(c)); }) -
                                       bytes.begin());
    if (start >= bytes.size() || bytes[start] != '{')
        return notOurs();
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        // Ours when the opening names our format; then it was cut short or damaged.
        if (!bytes.contains(kFormat))
            return notOurs();
        error = "the layout file is damaged (" + str(parse.errorString()) + " at byte " +
                std::to_string(parse.offset) + ").";
        return false;
    }
    if (!doc.isObject())
        return notOurs();
    root = doc.object();
    if (root.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
        return notOurs();
    LgIndex_t version = 0;
    Fields f(root, "file");
    if (!f.require("version") || !f.integer("version", version, 1, 1000000)) {
        error = "the layout file is damaged (" + f.error() + ").";
        return false;
    }
    if (version > kVersion) {
        error = "the layout was written by a newer version of the engine (layout version " + std::to_string(version) +
                ", this engine reads " + std::to_string(kVersion) + ").";
        return false;
    }
    const QJsonValue content = root.value(QLatin1String("layout"));
    if (!content.isObject()) {
        error = "the layout file is damaged (file.layout is missing).";
        return false;
    }
    root = content.toObject();
    return true;
}

// The data file a data-set entry names: packed files lie next to the layout;
// a relative reference counts from the layout's folder. Stored paths may use
// either separator.
bool dataFilePath(const fs::path &folder, std::string stored, bool packed, std::string &out, std::string &error)
{
    std::replace(stored.begin(), stored.end(), '\\', '/');
    const fs::path p(stored);
    if (stored.empty() || (packed && (p.has_parent_path() || p.filename() != p))) {
        error = packed ? "names a packed data file that is not next to the layout: \"" + stored + "\"."
                       : "names no data file.";
        return false;
    }
    out = p.is_relative() ? (folder / p).string() : p.string();
    return true;
}

bool applyAux(AuxData_s &aux, const AuxItems &items)
{
    for (const auto &item : items)
        aux.items[item.first] = item.second;
    return true;
}

bool loadDataSets(const QJsonArray &entries, const fs::path &folder, LayoutPlan &plan, std::string &error)
{
    for (int k = 0; k < entries.size(); ++k) {
        const std::string where = indexed("dataSets", k);
        if (!entries[k].isObject()) {
            error = where + " is not a data set";
            return false;
        }
        const QJsonObject o = entries[k].toObject();
        Fields f(o, where);
        std::string stored;
        bool packed = false;
        QJsonArray aux, zoneAux;
        if (!f.require("file") || !f.text("file", stored) || !f.boolean("packed", packed) || !f.array("aux", aux) ||
            !f.array("zoneAux", zoneAux)) {
            error = f.error();
            return false;
        }
        AuxItems dataSetAux;
        std::vector<AuxItems> zonesAux(static_cast<size_t>(zoneAux.size()));
        if (!readAux(aux, f.at("aux"), dataSetAux, error))
            return false;
        for (int z = 0; z < zoneAux.size(); ++z)
            if (!zoneAux[z].isArray() || !readAux(zoneAux[z].toArray(), indexed(f.at("zoneAux"), z),
                                                  zonesAux[static_cast<size_t>(z)], error)) {
                if (error.empty())
                    error = indexed(f.at("zoneAux"), z) + " is not a list";
                return false;
            }
        std::string path, why;
        if (!dataFilePath(folder, stored, packed, path, why)) {
            error = "data set " + std::to_string(k + 1) + " " + why;
            return false;
        }
        // The data file's reader makes a data set for a frame; this frame
        // only carries it.
        Frame carrier(nullptr, std::string());
        DataReadOptions options;
        if (!readDataFiles(carrier, {path}, options, why)) {
            error = "the data of data set " + std::to_string(k + 1) + " cannot be read: " + why;
            return false;
        }
        std::shared_ptr<DataSet> ds = carrier.dataSet;
        applyAux(*ds->aux, dataSetAux);
        for (size_t z = 0; z < zonesAux.size() && z < ds->zones.size(); ++z)
            applyAux(*ds->zones[z]->aux, zonesAux[z]);
        plan.dataSets.push_back(std::move(ds));
    }
    return true;
}

// The saved grouping of zones into field maps when it fits the data set
// (every zone in exactly one map); otherwise the engine's own grouping,
// with the saved styles and active flags given to the maps by number.
void applyFieldMaps(Frame &frame, const std::vector<SavedFieldMap> &saved)
{
    const DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return;
    syncFieldMaps(frame);
    const size_t zones = ds->zones.size();
    std::vector<VexEntIndex_t> mapOfZone(zones, 0);
    bool fits = true;
    for (size_t m = 0; m < saved.size() && fits; ++m) {
        fits = !saved[m].zones.empty();
        for (LgIndex_t z : saved[m].zones) {
            if (z < 1 || static_cast<size_t>(z) > zones || mapOfZone[static_cast<size_t>(z) - 1] != 0) {
                fits = false;
                break;
            }
            mapOfZone[static_cast<size_t>(z) - 1] = static_cast<VexEntIndex_t>(m + 1);
        }
    }
    fits = fits && std::find(mapOfZone.begin(), mapOfZone.end(), 0) == mapOfZone.end();
    FrameMaps &maps = frame.maps;
    if (fits) {
        maps.fieldMaps.clear();
        for (const auto &s : saved) {
            FieldMap m;
            m.strand = s.strand;
            m.active = s.active;
            m.styles = s.styles;
            maps.fieldMaps.push_back(std::move(m));
        }
        maps.zoneFieldMap = mapOfZone;
        maps.zoneKeys.clear();
        for (const auto &z : ds->zones)
            maps.zoneKeys.push_back(z->uid);
        return;
    }
    for (size_t m = 0; m < saved.size() && m < maps.fieldMaps.size(); ++m) {
        maps.fieldMaps[m].styles = saved[m].styles;
        maps.fieldMaps[m].active = saved[m].active;
    }
}

std::unique_ptr<Frame> readFrame(const QJsonObject &o, const std::string &where, const LayoutPlan &plan,
                                 std::string &error)
{
    Fields f(o, where);
    std::string name;
    LgIndex_t dataSet = -1;
    double solutionTime = 0.0;
    QJsonObject styles, view;
    QJsonArray aux, levels, fieldMaps, lineMaps, texts, geoms;
    const LgIndex_t lastSet = static_cast<LgIndex_t>(plan.dataSets.size()) - 1;
    if (!f.text("name", name) || !f.integer("dataSet", dataSet, -1, lastSet) || !f.finite("solutionTime", solutionTime) ||
        !f.object("styles", styles) || !f.array("aux", aux) || !f.object("view", view) ||
        !f.array("contourLevels", levels) || !f.array("fieldMaps", fieldMaps) || !f.array("lineMaps", lineMaps) ||
        !f.array("texts", texts) || !f.array("geoms", geoms)) {
        error = f.error();
        return nullptr;
    }
    auto frame = std::make_unique<Frame>(nullptr, name);
    AuxItems frameAux;
    if (!readBag(styles, f.at("styles"), frame->styles, error) || !readAux(aux, f.at("aux"), frameAux, error))
        return nullptr;
    applyAux(*frame->aux, frameAux);
    Fields v(view, f.at("view"));
    if (!v.finite("reference2D", frame->view.reference2D) || !v.finite("referenceXY", frame->view.referenceXY)) {
        error = v.error();
        return nullptr;
    }
    if (levels.size() > 8) {
        error = f.at("contourLevels") + " has more than 8 contour groups";
        return nullptr;
    }
    for (int g = 0; g < levels.size(); ++g) {
        if (!levels[g].isArray()) {
            error = indexed(f.at("contourLevels"), g) + " is not a list";
            return nullptr;
        }
        for (const QJsonValue &value : levels[g].toArray()) {
            double level = 0.0;
            if (!readNumber(value, level)) {
                error = indexed(f.at("contourLevels"), g) + " holds a level that is not a number";
                return nullptr;
            }
            frame->maps.contourLevels[g].push_back(level);
        }
    }

    std::vector<SavedFieldMap> savedFieldMaps;
    for (int k = 0; k < fieldMaps.size(); ++k) {
        const std::string place = indexed(f.at("fieldMaps"), k);
        if (!fieldMaps[k].isObject()) {
            error = place + " is not a field map";
            return nullptr;
        }
        const QJsonObject fm = fieldMaps[k].toObject();
        Fields mf(fm, place);
        SavedFieldMap s;
        QJsonArray zones;
        QJsonObject mapStyles;
        if (!mf.array("zones", zones) || !mf.integer("strand", s.strand, 0, 2147483647) ||
            !mf.boolean("active", s.active) || !mf.object("styles", mapStyles)) {
            error = mf.error();
            return nullptr;
        }
        for (const QJsonValue &z : zones) {
            LgIndex_t zone = 0;
            if (!readInteger(z, zone)) {
                error = mf.at("zones") + " holds a zone that is not a whole number";
                return nullptr;
            }
            s.zones.push_back(zone);
        }
        if (!readBag(mapStyles, mf.at("styles"), s.styles, error))
            return nullptr;
        savedFieldMaps.push_back(std::move(s));
    }

    std::vector<std::unique_ptr<LineMap>> savedLineMaps;
    for (int k = 0; k < lineMaps.size(); ++k) {
        const std::string place = indexed(f.at("lineMaps"), k);
        if (!lineMaps[k].isObject()) {
            error = place + " is not a line map";
            return nullptr;
        }
        const QJsonObject lm = lineMaps[k].toObject();
        Fields mf(lm, place);
        auto map = std::make_unique<LineMap>();
        QJsonObject mapStyles;
        QJsonArray mapAux;
        AuxItems items;
        if (!mf.boolean("active", map->active) || !mf.object("styles", mapStyles) || !mf.array("aux", mapAux)) {
            error = mf.error();
            return nullptr;
        }
        if (!readBag(mapStyles, mf.at("styles"), map->styles, error) || !readAux(mapAux, mf.at("aux"), items, error))
            return nullptr;
        applyAux(*map->aux, items);
        savedLineMaps.push_back(std::move(map));
    }

    for (int k = 0; k < texts.size(); ++k) {
        const std::string place = indexed(f.at("texts"), k);
        auto text = std::make_unique<Text>();
        if (!texts[k].isObject()) {
            error = place + " is not a text";
            return nullptr;
        }
        if (!readText(texts[k].toObject(), place, *text, error))
            return nullptr;
        text->id = newUniqueID();
        frame->annotations.texts.push_back(std::move(text));
    }
    for (int k = 0; k < geoms.size(); ++k) {
        const std::string place = indexed(f.at("geoms"), k);
        auto geom = std::make_unique<Geom>();
        if (!geoms[k].isObject()) {
            error = place + " is not a geometry";
            return nullptr;
        }
        if (!readGeom(geoms[k].toObject(), place, *geom, error))
            return nullptr;
        geom->id = newUniqueID();
        frame->annotations.geoms.push_back(std::move(geom));
    }

    if (dataSet >= 0) {
        if (!attachDataSet(*frame, plan.dataSets[static_cast<size_t>(dataSet)], true)) {
            error = where + ": " + lastError();
            return nullptr;
        }
        frame->solutionTime = solutionTime;
        applyFieldMaps(*frame, savedFieldMaps);
    }
    frame->maps.lineMaps = std::move(savedLineMaps);
    return frame;
}

bool readPlan(const QJsonObject &root, const fs::path &folder, LayoutPlan &plan, std::string &error)
{
    Fields f(root, "layout");
    QJsonObject globals;
    QJsonArray dataSets, pages;
    LgIndex_t currentPage = 0;
    if (!f.object("globalStyles", globals) || !f.array("dataSets", dataSets) || !f.require("pages") ||
        !f.array("pages", pages) || !f.integer("currentPage", currentPage, 0, 2147483647)) {
        error = f.error();
        return false;
    }
    if (pages.isEmpty()) {
        error = "layout.pages is empty";
        return false;
    }
    if (currentPage >= pages.size()) {
        error = "layout.currentPage names no page";
        return false;
    }
    plan.currentPage = static_cast<size_t>(currentPage);
    StyleBag allGlobals;
    if (!readBag(globals, "layout.globalStyles", allGlobals, error))
        return false;
    for (const auto &entry : allGlobals)
        if (isLayoutGlobalKey(entry.first))
            plan.globals.insert(entry);
    if (!loadDataSets(dataSets, folder, plan, error))
        return false;
    for (int p = 0; p < pages.size(); ++p) {
        const std::string where = indexed("pages", p);
        if (!pages[p].isObject()) {
            error = where + " is not a page";
            return false;
        }
        const QJsonObject page = pages[p].toObject();
        Fields pf(page, where);
        QJsonObject styles;
        QJsonArray frames;
        PagePlan pagePlan;
        if (!pf.object("styles", styles) || !pf.array("frames", frames)) {
            error = pf.error();
            return false;
        }
        if (!readBag(styles, pf.at("styles"), pagePlan.styles, error))
            return false;
        for (int k = 0; k < frames.size(); ++k) {
            const std::string place = indexed(pf.at("frames"), k);
            if (!frames[k].isObject()) {
                error = place + " is not a frame";
                return false;
            }
            auto frame = readFrame(frames[k].toObject(), place, plan, error);
            if (!frame)
                return false;
            pagePlan.frames.push_back(std::move(frame));
        }
        plan.pages.push_back(std::move(pagePlan));
    }
    return true;
}

// Puts the planned frames and styles on a page; a page never stays without
// a frame. Answers the frames the page had.
std::vector<std::unique_ptr<Frame>> fillPage(Page &page, PagePlan &plan, bool replace)
{
    std::vector<std::unique_ptr<Frame>> old;
    if (replace) {
        old = std::move(page.frames);
        page.frames.clear();
        page.framesMade = 0;
        page.styles = plan.styles;
        page.workView = WorkView();
    }
    for (auto &frame : plan.frames) {
        frame->page = &page;
        page.frames.push_back(std::move(frame));
        ++page.framesMade;
    }
    if (page.frames.empty()) {
        ++page.framesMade;
        page.frames.push_back(std::make_unique<Frame>(&page, "Frame " + std::to_string(page.framesMade)));
    }
    markDamaged(&page);
    return old;
}

// Asks the host for count new pages; on failure the pages made so far go
// again. Answers their ids.
bool requestPages(size_t count, std::vector<VexUniqueID_t> &made, std::string &error)
{
    Model &m = model();
    for (size_t k = 0; k < count; ++k) {
        if (!requestNewPage() || !m.current) {
            error = "a page for the layout could not be made: " + lastError();
            for (VexUniqueID_t id : made)
                if (setCurrentPage(id))
                    deleteCurrentPage();
            made.clear();
            return false;
        }
        made.push_back(m.current->id);
    }
    return true;
}

// Each new frame's plot type is announced as set while the layout is being
// processed (the program's pages re-read their names then).
void announcePlotTypes(const std::vector<VexUniqueID_t> &frames)
{
    for (VexUniqueID_t id : frames) {
        StateEvent event = makeEvent(StateChange_Style, id);
        event.styleParameters = {"PlotType"};
        emitStateChange(event);
    }
}

std::vector<VexUniqueID_t> frameIDs(const std::vector<Page *> &pages, size_t firstOfFirstPage)
{
    std::vector<VexUniqueID_t> ids;
    for (size_t p = 0; p < pages.size(); ++p)
        for (size_t k = p == 0 ? firstOfFirstPage : 0; k < pages[p]->frames.size(); ++k)
            ids.push_back(pages[p]->frames[k]->id);
    return ids;
}

class ProcessingLayout {
public:
    ProcessingLayout() : previous_(ioState().processingLayout) { ioState().processingLayout = true; }
    ~ProcessingLayout() { ioState().processingLayout = previous_; }
    ProcessingLayout(const ProcessingLayout &) = delete;
    ProcessingLayout &operator=(const ProcessingLayout &) = delete;

private:
    bool previous_;
};

bool replaceLayout(LayoutPlan &plan, std::string &error)
{
    StyleState &style = styleState();
    Model &m = model();
    m.endWalk();
    if (!m.current && !m.pages.empty())
        m.current = m.pages.front().get();
    // The current page, then the other pages in their order, then new ones.
    std::vector<VexUniqueID_t> targets;
    if (m.current)
        targets.push_back(m.current->id);
    for (const auto &p : m.pages)
        if (p.get() != m.current && targets.size() < plan.pages.size())
            targets.push_back(p->id);
    const VexUniqueID_t original = m.current ? m.current->id : 0;
    std::vector<VexUniqueID_t> made;
    if (!requestPages(plan.pages.size() - targets.size(), made, error)) {
        if (original)
            setCurrentPage(original);
        return false;
    }
    targets.insert(targets.end(), made.begin(), made.end());
    std::vector<Page *> pages;
    for (VexUniqueID_t id : targets) {
        Page *p = m.findPage(id);
        if (!p) {
            error = "a page for the layout went away while it was made.";
            return false;
        }
        pages.push_back(p);
    }
    // The host was last told of this page as current.
    const VexUniqueID_t hostCurrent = made.empty() ? original : made.back();

    std::vector<std::vector<std::unique_ptr<Frame>>> oldFrames;
    for (size_t k = 0; k < pages.size(); ++k)
        oldFrames.push_back(fillPage(*pages[k], plan.pages[k], true));
    std::vector<std::unique_ptr<Page>> keep, doomed;
    for (Page *p : pages)
        for (auto &owned : m.pages)
            if (owned.get() == p)
                keep.push_back(std::move(owned));
    for (auto &owned : m.pages)
        if (owned)
            doomed.push_back(std::move(owned));
    m.pages = std::move(keep);
    m.current = pages[plan.currentPage];
    for (auto it = style.globalStyles.begin(); it != style.globalStyles.end();)
        it = isLayoutGlobalKey(it->first) ? style.globalStyles.erase(it) : std::next(it);
    style.globalStyles.insert(plan.globals.begin(), plan.globals.end());
    m.dirty = false;

    const VexPageHandle_t currentHandle = m.current->handle;
    const bool tellCurrent = m.current->id != hostCurrent;
    const VexUniqueID_t topFrame = m.current->top()->id;
    const std::vector<VexUniqueID_t> newFrames = frameIDs(pages, 0);
    std::vector<VexPageHandle_t> destroyed;
    for (const auto &p : doomed)
        destroyed.push_back(p->handle);
    // What the old layout held goes once the new one is in place.
    oldFrames.clear();
    doomed.clear();
    for (VexPageHandle_t handle : destroyed)
        callPageDestroy(handle);
    if (tellCurrent)
        callNewCurrent(currentHandle);
    announcePlotTypes(newFrames);
    emitStateChange(StateChange_CompleteReset, topFrame);
    return true;
}

bool appendLayout(LayoutPlan &plan, std::string &error)
{
    Model &m = model();
    m.endWalk();
    if (!m.current && !m.pages.empty())
        m.current = m.pages.front().get();
    if (!m.current && !requestNewPage()) {
        error = "there is no page for the layout: " + lastError();
        return false;
    }
    Page *current = model().current;
    const VexUniqueID_t currentID = current->id;
    std::vector<VexUniqueID_t> made;
    if (!requestPages(plan.pages.size() - 1, made, error)) {
        setCurrentPage(currentID);
        return false;
    }
    current = m.findPage(currentID);
    std::vector<Page *> pages{current};
    for (VexUniqueID_t id : made)
        pages.push_back(m.findPage(id));
    if (std::find(pages.begin(), pages.end(), nullptr) != pages.end()) {
        error = "a page for the layout went away while it was made.";
        return false;
    }
    const size_t firstNew = current->frames.size();
    fillPage(*current, plan.pages[0], false);
    for (size_t k = 1; k < pages.size(); ++k)
        fillPage(*pages[k], plan.pages[k], true);
    m.current = current;
    m.dirty = true;
    const VexUniqueID_t topFrame = current->top()->id;
    const std::vector<VexUniqueID_t> newFrames = frameIDs(pages, firstNew);
    if (!made.empty())
        callNewCurrent(current->handle);
    announcePlotTypes(newFrames);
    emitStateChange(StateChange_NewCurrentFrame, topFrame);
    emitStateChange(StateChange_NewTopFrame, topFrame);
    return true;
}

} // namespace

bool openLayout(const std::string &path, bool append, std::string &error)
{
    Model &m = model();
    const bool wasDirty = m.dirty;
    ProcessingLayout processing;
    QJsonObject root;
    std::string why;
    if (!readDocument(path, root, why)) {
        error = path + ": " + why;
        return false;
    }
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    LayoutPlan plan;
    if (!readPlan(root, folder, plan, why)) {
        error = path + ": " + (why.rfind("the data", 0) == 0 || why.rfind("data set", 0) == 0
                                   ? why
                                   : "the layout file is damaged (" + why + ").");
        model().dirty = wasDirty;
        return false;
    }
    if (!(append ? appendLayout(plan, why) : replaceLayout(plan, why))) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

} // namespace vx
