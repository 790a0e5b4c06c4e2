#pragma once
// The grid keywords of GRDECL files (SPECGRID or DIMENS, COORDSYS, COORD,
// ZCORN, ACTNUM, PORV, the dual-porosity and refinement markers), gathered
// over one or more files, and the corner-point cells they describe, built
// layer by layer into a grid section writer.
//
// A keyword stands alone on its line (classifyGrdeclKeyword); its values
// follow up to "/" with repeat counts ("3*0.25") and "--" comments. Reading
// a keyword again replaces its values. PORV inside a CARFIN/REFINE ...
// ENDFIN block is skipped; the other keywords there act as outside it.
// Repeat counts never expand beyond the values the dimensions call for
// (the keyword is then left incomplete).

#include <zqgrid/zqgrid_export.h>

#include <zqcorebase/FileAscii.h>

#include <cstdint>
#include <vector>

namespace vantrexzq {

class GridSectionWriter;

class ZQGRID_EXPORT FileGrdEcl : public FileAscii {
public:
    enum Flag {
        HasDimensions = 0x01,
        HasCoordsys = 0x02,
        HasCoord = 0x04,
        HasZcorn = 0x08,
        HasActnum = 0x10,
        HasPorv = 0x20,
    };

    FileGrdEcl();
    ~FileGrdEcl() override;

    // Reads the open file to its end. hasRefinements: a CARFIN or REFINE
    // was met; dualPorosity: DUALPORO or DUALPERM was. True when the
    // dimensions, COORD and ZCORN have been read (by this file or earlier
    // ones).
    bool parse(bool& hasRefinements, bool& dualPorosity);
    // The activity of every cell: from PORV (> 0) when it holds one value
    // per cell, else all active when no ACTNUM was read and ZCORN holds the
    // depths of every cell, else ACTNUM (or none).
    void completeActnum();
    // True when the dimensions are known and COORD, ZCORN and COORDSYS
    // hold the values every cell needs (what buildCells checks first).
    bool describesCells() const;
    // Places every cell of every reservoir's layers into the writer (whose
    // window was initialized for NX x NY x NZ) with its indices, activity
    // and corners interpolated along the pillars, and writes the layers.
    // 0; 2 when the keywords do not describe the cells (missing or short
    // COORD, ZCORN, activity or COORDSYS values, bad layer ranges); 18 when
    // the writer could not write.
    int buildCells(GridSectionWriter& writer) const;

    void getDimensions(std::int32_t& nx, std::int32_t& ny, std::int32_t& nz) const;
    // NX x NY x NZ, 0 while unknown or beyond 32 bits.
    std::int64_t getCellCount() const;
    int getFlags() const { return flags; }
    std::int32_t getReservoirCount() const { return reservoirCount; }
    const std::vector<float>& getPillars() const { return pillars; }
    const std::vector<float>& getDepths() const { return depths; }
    const std::vector<float>& getPoreVolumes() const { return poreVolumes; }
    const std::vector<int>& getActivity() const { return activity; }

private:
    // Bounds the values a repeat count may produce for a keyword.
    void limitValues(std::int64_t expected);

    std::int32_t reservoirCount = 1;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    std::int32_t nz = 0;
    std::vector<float> pillars;
    std::vector<float> depths;
    std::vector<float> poreVolumes;
    std::vector<int> activity;
    std::vector<int> reservoirLayers;
    int flags = 0;
};

} // namespace vantrexzq
