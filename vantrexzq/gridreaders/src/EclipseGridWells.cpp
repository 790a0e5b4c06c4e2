// The wells of a report step of an Eclipse grid: the well sections (IWEL,
// ZWEL, ICON, ISEG) of every grid of the step, read from the positions the
// restart index keeps and turned into well nodes.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/WellStates.h>

#include <map>

namespace vantrexzq {

namespace {

enum WellArrays { ReadIseg = 1, ReadIwel = 2, ReadZwel = 4, ReadIcon = 8, WellArraysComplete = 14 };

// The wells of one grid's well section; false on a broken record.
bool readWellSection(FileEclipseRST& reader, int& arrays)
{
    arrays = 0;
    while (arrays < WellArraysComplete) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (reader.readRecordHeader(code, count, type) != 0)
            return false;
        if (code == EclNoHeader || code == EclLGRSGONE || code == EclLGR || code == EclSEQNUM)
            return true;
        int result = 0;
        switch (code) {
        case EclINTEHEAD: result = reader.readIntehead(count); break;
        case EclLOGIHEAD: {
            bool radial = false;
            bool dual = false;
            result = reader.readLogihead(count, radial, dual);
            break;
        }
        case EclISEG:
            result = reader.readIseg(count);
            arrays |= ReadIseg;
            break;
        case EclIWEL:
            result = reader.readIwel(count);
            arrays |= ReadIwel;
            break;
        case EclZWEL:
            result = reader.readZwel(count, type);
            arrays |= ReadZwel;
            break;
        case EclICON:
            result = reader.readIcon(count);
            arrays |= ReadIcon;
            break;
        default: result = reader.skipData(count, type); break;
        }
        if (result != 0)
            return false;
    }
    return true;
}

void applyNode(const RestartWellNode& node, WellNodes& well)
{
    well.setType(node.type);
    well.setOpen(node.open);
    const RestartWellEntry& head = node.entries.front();
    well.setWellheadCell(head.i, head.j, head.k, head.grid);
    for (std::size_t e = 1; e < node.entries.size(); ++e) {
        const RestartWellEntry& entry = node.entries[e];
        const std::shared_ptr<WellNode> path = well.addNewNode();
        path->setIJK(entry.i, entry.j, entry.k);
        path->setGrid(entry.grid);
        path->setKind(entry.flags);
        path->setMatrixState(entry.matrixStatus);
        path->setFractureState(entry.fractureStatus);
        path->setBranch(entry.segment);
    }
}

} // namespace

bool EclipseGrid::loadWellStates(int step, const std::shared_ptr<WellStates>& states)
{
    if (!states || !restartIndex || restartIndex->wellCount() == 0 || geometryCount < 1 || step < 0
        || step >= restartIndex->stepCount())
        return false;
    std::vector<std::string> order;
    std::map<std::string, RestartWellNode> nodes;
    bool complete = false;
    for (int g = 0; g < geometryCount; ++g) {
        int source = 0;
        std::uint64_t position = 0;
        // Position 0 is the start of a separate restart file, else no well
        // section.
        const bool unified = FileEclipseRST::detectUnified(restartFileName);
        if (!restartIndex->wellPosition(step, g, source, position) || (position == 0 && (g > 0 || unified)))
            continue;
        FileEclipseRST reader;
        if (reader.reopenAt(restartFileName, static_cast<std::int64_t>(position), restartByteOrder, false, source)
            != 0) {
            reportReadFailure(restartFileName, "the wells of report step " + std::to_string(step + 1)
                                                   + " (the file cannot be opened or positioned)");
            continue;
        }
        int arrays = 0;
        if (!readWellSection(reader, arrays)) {
            reportReadFailure(restartFileName,
                              "the wells of report step " + std::to_string(step + 1) + " (a well array is damaged)");
            continue;
        }
        if ((arrays & (ReadIwel | ReadZwel | ReadIcon)) != (ReadIwel | ReadZwel | ReadIcon))
            continue;
        complete = true;
        for (int w = 0; w < reader.wellNameCount(); ++w) {
            const std::string& name = reader.wellName(w);
            if (restartIndex->findWell(name) < 0)
                continue;
            auto found = nodes.find(name);
            if (found == nodes.end()) {
                order.push_back(name);
                found = nodes.emplace(name, RestartWellNode()).first;
            }
            reader.fillWellNode(w, static_cast<std::int16_t>(g), found->second);
        }
    }
    if (!complete)
        return false;
    for (const std::string& name : order) {
        const std::shared_ptr<WellNodes> well = states->findOrCreateWell(name, 1);
        applyNode(nodes.at(name), *well);
    }
    return true;
}

} // namespace vantrexzq
