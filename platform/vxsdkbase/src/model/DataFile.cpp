#include "model/DataFile.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/Model.h"
#include "model/StyleAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace vx {
namespace {

constexpr const char *kMagic = "#!VXDATA 1";

std::string escape(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string unescape(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct ZoneHeader {
    ZoneSpec spec;
    bool hasFaceNbrs = false;
    std::vector<bool> present;
};

struct FileContents {
    std::string title;
    std::vector<std::string> names;
    std::vector<ZoneHeader> zones;
    std::streamoff dataStart = 0;
    std::streamoff size = 0;
};

// Reads one whole line; false at the end of the file.
bool readLine(std::istream &in, std::string &line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool startsWith(const std::string &s, const char *prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool parseHeader(std::istream &in, std::streamoff fileSize, FileContents &out, std::string &error)
{
    std::string line;
    if (!readLine(in, line) || line != kMagic) {
        error = "not a data file of this engine (the first line is not \"" + std::string(kMagic) + "\").";
        return false;
    }
    if (!readLine(in, line) || !startsWith(line, "title ")) {
        error = "the title line is missing.";
        return false;
    }
    out.title = unescape(line.substr(6));
    long long nVars = -1, nZones = -1;
    if (!readLine(in, line) || std::sscanf(line.c_str(), "variables %lld", &nVars) != 1 || nVars < 0 ||
        nVars > fileSize) {
        error = "the variable count is missing or impossible.";
        return false;
    }
    for (long long v = 0; v < nVars; ++v) {
        if (!readLine(in, line)) {
            error = "the file ends inside the variable names.";
            return false;
        }
        out.names.push_back(unescape(line));
    }
    if (!readLine(in, line) || std::sscanf(line.c_str(), "zones %lld", &nZones) != 1 || nZones < 0 ||
        nZones > fileSize) {
        error = "the zone count is missing or impossible.";
        return false;
    }
    for (long long z = 0; z < nZones; ++z) {
        ZoneHeader h;
        long long type = 0, i = 0, j = 0, k = 0, strand = 0, mode = 0, faces = 0;
        int consumed = 0;
        double time = 0.0;
        const auto int32 = [](long long v) {
            return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        };
        if (!readLine(in, line) ||
            std::sscanf(line.c_str(), "zone %lld %lld %lld %lld %lld %lf %lld %lld %n", &type, &i, &j, &k, &strand,
                        &time, &mode, &faces, &consumed) != 8 ||
            !int32(strand) || !int32(mode)) {
            error = "zone " + std::to_string(z + 1) + ": the zone line is malformed.";
            return false;
        }
        // The integer is checked before it becomes a zone type.
        if (type < ZoneType_Ordered || type > ZoneType_FEPolyhedron) {
            error = "zone " + std::to_string(z + 1) + ": zone type " + std::to_string(type) +
                    " is not a zone type (0 to 7).";
            return false;
        }
        h.spec.type = type;
        h.spec.iMax = i;
        h.spec.jMax = j;
        h.spec.kMax = k;
        h.spec.strandID = static_cast<int32_t>(strand);
        h.spec.solutionTime = time;
        h.spec.faceNeighborMode = static_cast<int32_t>(mode);
        h.spec.name = unescape(line.substr(static_cast<size_t>(consumed)));
        h.hasFaceNbrs = faces != 0;
        if (!readLine(in, line) || !startsWith(line, "values")) {
            error = "zone " + std::to_string(z + 1) + ": the values line is missing.";
            return false;
        }
        std::istringstream fields(line.substr(6));
        std::string field;
        while (fields >> field) {
            long long t = 0, loc = 0, present = 0;
            if (std::sscanf(field.c_str(), "%lld:%lld:%lld", &t, &loc, &present) != 3) {
                error = "zone " + std::to_string(z + 1) + ": a value entry is malformed.";
                return false;
            }
            h.spec.types.push_back(t);
            h.spec.locations.push_back(loc);
            h.present.push_back(present != 0);
        }
        if (static_cast<long long>(h.present.size()) != nVars) {
            error = "zone " + std::to_string(z + 1) + ": the values line does not name every variable.";
            return false;
        }
        out.zones.push_back(std::move(h));
    }
    if (!readLine(in, line) || line != "end") {
        error = "the header does not end with \"end\".";
        return false;
    }
    out.dataStart = in.tellg();
    out.size = fileSize;
    return true;
}

bool checkedMul(LgIndex_t a, LgIndex_t b, LgIndex_t &out)
{
    return !__builtin_mul_overflow(a, b, &out);
}

bool readBlock(std::istream &in, void *target, LgIndex_t bytes, std::streamoff &remaining)
{
    if (bytes < 0 || bytes > remaining)
        return false;
    in.read(static_cast<char *>(target), static_cast<std::streamsize>(bytes));
    remaining -= bytes;
    return in.good() || (in.eof() && in.gcount() == bytes);
}

} // namespace

bool writeDataFile(DataSet &ds, const std::string &path, std::string &error)
{
    // Values that come on demand are loaded first.
    for (const auto &zone : ds.zones)
        for (const auto &slot : zone->slots)
            if (slot->store()->lodRegistered() && !ensureValues(slot->store())) {
                error = "the values of a variable could not be loaded.";
                return false;
            }
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create a file in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    const std::string temp = name.data();
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << kMagic << '\n' << "title " << escape(ds.title) << '\n';
        out << "variables " << ds.vars.size() << '\n';
        for (const auto &v : ds.vars)
            out << escape(v.name) << '\n';
        out << "zones " << ds.zones.size() << '\n';
        char number[64];
        for (const auto &z : ds.zones) {
            std::snprintf(number, sizeof number, "%.17g", z->solutionTime);
            out << "zone " << static_cast<int>(z->type) << ' ' << z->iMax << ' ' << z->jMax << ' ' << z->kMax << ' '
                << z->strandID << ' ' << number << ' ' << z->faceNeighborMode << ' ' << (z->faceNbrs ? 1 : 0) << ' '
                << escape(z->name) << '\n';
            out << "values";
            for (const auto &slot : z->slots) {
                const FieldStore &s = *slot->store();
                out << ' ' << static_cast<int>(s.type()) << ':' << static_cast<int>(s.location()) << ':'
                    << (s.hasValues() ? 1 : 0);
            }
            out << '\n';
        }
        out << "end\n";
        for (const auto &z : ds.zones) {
            for (const auto &slot : z->slots) {
                FieldStore &s = *slot->store();
                if (!s.hasValues())
                    continue;
                if (s.isVirtual()) {
                    // Values from a getter are written in the store's type.
                    std::vector<unsigned char> bytes(fieldBytes(s.type(), s.count()));
                    FieldData_s *ref = slot->ref(FieldData_s::Kind::Readable);
                    for (LgIndex_t i = 0; i < s.count(); ++i)
                        writeValue(s.type(), bytes.data(), i, s.value(ref, i));
                    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                } else {
                    out.write(static_cast<const char *>(s.data()), static_cast<std::streamsize>(s.bytes()));
                }
            }
            if (z->nodeMap) {
                const NodeMapStore &m = *z->nodeMap;
                std::vector<int64_t> nodes(static_cast<size_t>(m.entries()));
                for (LgIndex_t e = 0; e < m.entries(); ++e)
                    nodes[static_cast<size_t>(e)] = m.node(e);
                out.write(reinterpret_cast<const char *>(nodes.data()),
                          static_cast<std::streamsize>(nodes.size() * sizeof(int64_t)));
            }
            if (z->faceNbrs)
                out.write(reinterpret_cast<const char *>(z->faceNbrs->neighbours.data()),
                          static_cast<std::streamsize>(z->faceNbrs->neighbours.size() * sizeof(int32_t)));
        }
        out.flush();
        ok = out.good();
    }
    std::error_code ec;
    if (ok)
        fs::rename(temp, target, ec);
    if (!ok || ec) {
        error = "cannot write " + path + (ec ? ": " + ec.message() : ".");
        fs::remove(temp, ec);
        return false;
    }
    ds.journalValid = true;
    ds.fileName = path;
    return true;
}

bool readDataFiles(Frame &frame, const std::vector<std::string> &paths, const DataReadOptions &options,
                   std::string &error)
{
    if (paths.empty()) {
        error = "no file name was given.";
        return false;
    }
    // Every file is read and checked before the frame's data set changes.
    struct Loaded {
        FileContents contents;
        std::unique_ptr<std::ifstream> stream;
    };
    std::vector<Loaded> files;
    for (const auto &path : paths) {
        Loaded f;
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) {
            error = path + ": cannot read the file (" + ec.message() + ").";
            return false;
        }
        f.stream = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (!*f.stream) {
            error = path + ": cannot open the file.";
            return false;
        }
        std::string why;
        if (!parseHeader(*f.stream, static_cast<std::streamoff>(size), f.contents, why)) {
            error = path + ": " + why;
            return false;
        }
        if (!files.empty() && f.contents.names.size() != files.front().contents.names.size()) {
            error = path + ": its variables do not match those of " + paths.front() + ".";
            return false;
        }
        files.push_back(std::move(f));
    }
    if (!options.includeData)
        return true;

    // A fresh data set takes the zones; it replaces the frame's only when
    // every file was read whole.
    auto fresh = std::make_shared<DataSet>(files.front().contents.title, files.front().contents.names);
    for (size_t fi = 0; fi < files.size(); ++fi) {
        FileContents &c = files[fi].contents;
        std::istream &in = *files[fi].stream;
        in.seekg(c.dataStart);
        std::streamoff remaining = c.size - c.dataStart;
        for (size_t zi = 0; zi < c.zones.size(); ++zi) {
            ZoneHeader &h = c.zones[zi];
            const std::string where = paths[fi] + ", zone " + std::to_string(zi + 1) + ": ";
            ZoneSpec spec = h.spec;
            spec.defer = true;
            if (spec.iMax < 1 || spec.jMax < 1 || spec.kMax < 1) {
                error = where + "impossible zone sizes.";
                return false;
            }
            // Every block the zone's header says follows (node map, face
            // neighbours, the values of the variables that hold any) must fit
            // the bytes the file still holds before anything is allocated.
            // Variables without values take no bytes and no memory: their
            // values are made on first use, as for any deferred variable.
            LgIndex_t need = 0;
            auto fits = [&](LgIndex_t count, LgIndex_t unit, LgIndex_t divisor) {
                LgIndex_t bytes = 0;
                if (!checkedMul(count, unit, bytes))
                    return false;
                bytes = (bytes + divisor - 1) / divisor;
                return !__builtin_add_overflow(need, bytes, &need) && need <= remaining;
            };
            LgIndex_t nodes = 0, cells = 0;
            LgIndex_t facesPerCell = 0;
            const auto type = static_cast<ZoneType_e>(spec.type); // checked with the header
            if (type == ZoneType_Ordered) {
                if (!checkedMul(spec.iMax, spec.jMax, nodes) || !checkedMul(nodes, spec.kMax, nodes)) {
                    error = where + "the zone is larger than the file.";
                    return false;
                }
                cells = nodes;
                facesPerCell = orderedFacesPerElement(spec.iMax, spec.jMax, spec.kMax);
            } else {
                nodes = spec.iMax;
                cells = spec.jMax;
                LgIndex_t entries = 0;
                if (!checkedMul(cells, nodesPerElementOf(type, spec.kMax), entries) || !fits(entries, 8, 1)) {
                    error = where + "the zone is larger than the file.";
                    return false;
                }
                facesPerCell = facesPerElementOf(type);
            }
            // Face neighbours: 32 bits for each face of each cell.
            if (h.hasFaceNbrs && !fits(cells, 4 * facesPerCell, 1)) {
                error = where + "the zone is larger than the file.";
                return false;
            }
            for (size_t v = 0; v < h.present.size(); ++v) {
                if (!validFieldDataType(spec.types[v]) || !validValueLocation(spec.locations[v])) {
                    error = where + "a variable has an unknown type or location.";
                    return false;
                }
                if (!h.present[v])
                    continue;
                const LgIndex_t count = spec.locations[v] == ValueLocation_Nodal ? nodes : cells;
                const auto type = static_cast<FieldDataType_e>(spec.types[v]);
                const bool bit = type == FieldDataType_Bit;
                if (!fits(count, bit ? 1 : static_cast<LgIndex_t>(fieldBytes(type, 1)), bit ? 8 : 1)) {
                    error = where + "the file ends inside the values.";
                    return false;
                }
            }
            Zone *zone = addZone(*fresh, spec, where.c_str());
            if (!zone) {
                error = where + "the zone is not valid.";
                return false;
            }
            for (size_t v = 0; v < h.present.size(); ++v) {
                if (!h.present[v])
                    continue;
                const auto &store = zone->slots[v]->store();
                store->allocate();
                if (!readBlock(in, store->data(), static_cast<LgIndex_t>(store->bytes()), remaining)) {
                    error = where + "the file ends inside the values.";
                    return false;
                }
                store->changed();
            }
            if (zone->nodeMap) {
                NodeMapStore &m = *zone->nodeMap;
                std::vector<int64_t> entries(static_cast<size_t>(m.entries()));
                if (!readBlock(in, entries.data(), m.entries() * 8, remaining)) {
                    error = where + "the file ends inside the node map.";
                    return false;
                }
                for (LgIndex_t e = 0; e < m.entries(); ++e) {
                    const int64_t node = entries[static_cast<size_t>(e)];
                    if (node < 0 || node >= nodes) {
                        error = where + "the node map names a node the zone does not have.";
                        return false;
                    }
                    m.setNode(e, node);
                }
            }
            if (h.hasFaceNbrs) {
                auto nbrs = std::make_shared<FaceNbrStore>();
                nbrs->facesPerElement = zone->facesPerElement();
                nbrs->neighbours.resize(static_cast<size_t>(cells * nbrs->facesPerElement));
                if (!readBlock(in, nbrs->neighbours.data(), cells * nbrs->facesPerElement * 4, remaining)) {
                    error = where + "the file ends inside the face neighbours.";
                    return false;
                }
                for (int32_t n : nbrs->neighbours)
                    if (n < 0 || n > cells) {
                        error = where + "a face neighbour names an element the zone does not have.";
                        return false;
                    }
                zone->faceNbrs = std::move(nbrs);
            }
        }
    }
    fresh->journalValid = true;
    fresh->fileName = paths.front();
    if (!attachDataSet(frame, fresh, options.resetStyle)) {
        error = lastError();
        return false;
    }
    return true;
}

bool loadDataFiles(Frame &frame, const std::vector<std::string> &paths, const DataReadOptions &options,
                   int plotType, std::string &error)
{
    const VexUniqueID_t frameID = frame.id;
    if (!readDataFiles(frame, paths, options, error))
        return false;
    if (!options.includeData)
        return true;
    if (plotType >= PlotType_Cartesian3D && plotType <= PlotType_PolarLine) {
        StyleAddress a;
        a.path = {"PlotType"};
        a.uniqueID = frameID;
        StyleInput in;
        in.i = plotType;
        styleSet(a, in);
    }
    emitStateChange(StateChange_CompleteReset, frameID);
    return true;
}

} // namespace vx
