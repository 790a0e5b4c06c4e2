// Writing the layout file (io/LayoutFile.h). The packed data files and the
// layout are first written under reserved names in the target folder and
// renamed into place only when all of them were written whole.
#include "core/Messages.h"
#include "io/Export.h"
#include "io/LayoutCodec.h"
#include "io/LayoutFile.h"
#include "io/StagingFile.h"
#include "macro/MacroText.h"
#include "model/DataFile.h"
#include "model/DataSet.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "style/StyleState.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

namespace vx {
namespace {
namespace fs = std::filesystem;

// A file written under a reserved name, to be renamed into place.
struct Staged {
    std::string staging;
    std::string target;
};

void discard(const std::vector<Staged> &staged)
{
    std::error_code ec;
    for (const auto &s : staged)
        fs::remove(s.staging, ec);
}

// Reserves a new, empty file in the folder for a file that will become
// targetName.
bool reserve(const fs::path &folder, const std::string &targetName, std::string &out, std::string &error)
{
    return reserveStagingFile((folder / targetName).string(), out, error);
}

QJsonObject frameObject(const Frame &f, const std::map<const DataSet *, int> &dataSets)
{
    QJsonObject o;
    using namespace layout;
    o["name"] = qs(f.name);
    const auto ds = f.dataSet ? dataSets.find(f.dataSet.get()) : dataSets.end();
    o["dataSet"] = ds == dataSets.end() ? -1 : ds->second;
    o["solutionTime"] = numberValue(f.solutionTime);
    o["styles"] = bagObject(f.styles);
    o["aux"] = auxArray(*f.aux);
    QJsonObject view;
    view["reference2D"] = numberValue(f.view.reference2D);
    view["referenceXY"] = numberValue(f.view.referenceXY);
    o["view"] = view;

    QJsonArray levels;
    for (const auto &group : f.maps.contourLevels) {
        QJsonArray values;
        for (double v : group)
            values.append(numberValue(v));
        levels.append(values);
    }
    o["contourLevels"] = levels;

    QJsonArray fieldMaps;
    const VexEntIndex_t count = fieldMapCount(f);
    for (VexEntIndex_t m = 1; m <= count; ++m) {
        const FieldMap *map = fieldMapOf(f, m);
        QJsonObject fm;
        QJsonArray zones;
        for (VexEntIndex_t z : zonesOfFieldMap(f, m))
            zones.append(z);
        fm["zones"] = zones;
        fm["strand"] = integerValue(map->strand);
        fm["active"] = map->active;
        fm["styles"] = bagObject(map->styles);
        fieldMaps.append(fm);
    }
    o["fieldMaps"] = fieldMaps;

    QJsonArray lineMaps;
    for (const auto &map : f.maps.lineMaps) {
        QJsonObject lm;
        lm["active"] = map->active;
        lm["styles"] = bagObject(map->styles);
        lm["aux"] = auxArray(*map->aux);
        lineMaps.append(lm);
    }
    o["lineMaps"] = lineMaps;

    QJsonArray texts;
    for (const auto &t : f.annotations.texts)
        texts.append(textObject(*t));
    o["texts"] = texts;
    QJsonArray geoms;
    for (const auto &g : f.annotations.geoms)
        geoms.append(geomObject(*g));
    o["geoms"] = geoms;
    return o;
}

// The path under which a layout in folder refers to a data file.
std::string dataFileReference(const std::string &file, const fs::path &folder, bool relative)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec)
        return file;
    absolute = absolute.lexically_normal();
    if (relative) {
        const fs::path base = fs::absolute(folder, ec).lexically_normal();
        if (!ec) {
            const fs::path rel = absolute.lexically_relative(base);
            if (!rel.empty())
                return rel.generic_string();
        }
    }
    return absolute.string();
}

constexpr int kPreviewWidth = 320;

// The preview picture of the layout: the frames of the current page, as a
// PNG. A page that cannot be drawn (no display, say) leaves the layout
// without a preview; the layout itself is saved all the same.
bool previewObject(QJsonObject &out)
{
    QImage image;
    std::string error;
    if (!renderRegion(ExportRegion_AllFrames, kPreviewWidth, 1, image, error)) {
        reportInternal("the layout is saved without its preview picture: " + error);
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        reportInternal("the layout is saved without its preview picture: it could not be encoded.");
        return false;
    }
    out["format"] = "png";
    out["width"] = image.width();
    out["height"] = image.height();
    out["data"] = QString::fromLatin1(png.toBase64());
    return true;
}

} // namespace

bool saveLayout(const LayoutSaveOptions &options, std::string &error)
{
    using namespace layout;
    Model &m = model();
    if (options.path.empty()) {
        error = "no file name was given.";
        return false;
    }
    if (m.pages.empty()) {
        error = "there is no page to save.";
        return false;
    }
    const fs::path target(options.path);
    std::error_code ec;
    if (fs::is_directory(target, ec) || target.filename().empty()) {
        error = "\"" + options.path + "\" is a folder.";
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string fileName = target.filename().string();

    // The data sets, in the order frames first show them.
    std::vector<DataSet *> sets;
    std::map<const DataSet *, int> index;
    for (const auto &page : m.pages)
        for (const auto &frame : page->frames)
            if (frame->dataSet && !index.count(frame->dataSet.get())) {
                index[frame->dataSet.get()] = static_cast<int>(sets.size());
                sets.push_back(frame->dataSet.get());
            }

    std::vector<Staged> staged;
    QJsonArray dataSets;
    int packed = 0;
    for (DataSet *ds : sets) {
        QJsonObject d;
        const bool pack = options.includeData || !ds->journalValid || ds->fileName.empty();
        if (pack) {
            const std::string sideName = fileName + "." + std::to_string(++packed) + ".plt";
            Staged s;
            s.target = (folder / sideName).string();
            if (!reserve(folder, sideName, s.staging, error)) {
                discard(staged);
                return false;
            }
            staged.push_back(s);
            // Packing leaves the data set's own journal as it was.
            const bool journalValid = ds->journalValid;
            const std::string journal = ds->fileName;
            std::string why;
            const bool written = writeDataFile(*ds, s.staging, why);
            ds->journalValid = journalValid;
            ds->fileName = journal;
            if (!written) {
                error = "cannot write the data of data set \"" + ds->title + "\": " + why;
                discard(staged);
                return false;
            }
            d["file"] = qs(sideName);
            d["packed"] = true;
        } else {
            d["file"] = qs(dataFileReference(ds->fileName, folder, options.useRelativePaths));
            d["packed"] = false;
        }
        d["aux"] = auxArray(*ds->aux);
        QJsonArray zoneAux;
        for (const auto &z : ds->zones)
            zoneAux.append(auxArray(*z->aux));
        d["zoneAux"] = zoneAux;
        dataSets.append(d);
    }

    QJsonObject root;
    StyleBag globals;
    for (const auto &entry : styleState().globalStyles)
        if (isLayoutGlobalKey(entry.first))
            globals.insert(entry);
    root["globalStyles"] = bagObject(globals);
    root["dataSets"] = dataSets;
    const size_t current = m.indexOf(m.current);
    root["currentPage"] = static_cast<int>(current < m.pages.size() ? current : 0);
    QJsonArray pages;
    for (const auto &page : m.pages) {
        QJsonObject p;
        p["styles"] = bagObject(page->styles);
        QJsonArray frames;
        for (const auto &frame : page->frames)
            frames.append(frameObject(*frame, index));
        p["frames"] = frames;
        pages.append(p);
    }
    root["pages"] = pages;
    QJsonObject preview;
    if (options.includePreview && previewObject(preview))
        root["preview"] = preview;
    // Members are written in name order: "format" comes first.
    QJsonObject document;
    document["format"] = kFormat;
    document["layout"] = root;
    document["version"] = kVersion;
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);

    Staged layoutFile;
    layoutFile.target = target.string();
    if (!reserve(folder, fileName, layoutFile.staging, error)) {
        discard(staged);
        return false;
    }
    staged.push_back(layoutFile);
    {
        std::ofstream out(layoutFile.staging, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
        out.flush();
        if (!out.good()) {
            error = "cannot write " + options.path + ".";
            discard(staged);
            return false;
        }
    }
    // The data files first, the layout that names them last.
    for (size_t k = 0; k < staged.size(); ++k) {
        fs::rename(staged[k].staging, staged[k].target, ec);
        if (ec) {
            error = "cannot write " + staged[k].target + ": " + ec.message();
            discard(std::vector<Staged>(staged.begin() + static_cast<std::ptrdiff_t>(k), staged.end()));
            return false;
        }
    }
    m.dirty = false;
    return true;
}

std::string openLayoutCommand(const std::string &path, bool append)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    std::string line = "$!OPENLAYOUT " + quoteMacroString(ec ? path : absolute.lexically_normal().string());
    if (append)
        line += " APPEND = TRUE";
    return line;
}

} // namespace vx
