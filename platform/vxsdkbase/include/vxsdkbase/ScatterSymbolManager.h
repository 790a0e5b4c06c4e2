/*
 * ScatterSymbolManager.h - extended (line-art) scatter symbols, for C++
 * callers: the manager VexUtilExtendedScatterSymbolGetManager answers, and
 * the line art a provider hands back.
 *
 * A provider registers under a name; a frame whose "GlobalScatter"
 * "LineArtProvider" names it draws every scatter symbol of shape LineArt
 * (12) with the provider's line art: the engine asks the provider for each
 * point (zone number from 1, point index from 1; index 0 asks for a sample
 * of the symbol, as a legend shows it). Points are in symbol units: x to
 * the right, y upwards; one unit is the symbol's size times the provider's
 * size factor (1 unless set); the symbol's point lies at the provider's
 * origin (0, 0 unless set). Elements are drawn in their order, filled
 * polygons (convex) or polylines, in a basic colour, lines "thickness"
 * symbol units wide (at least one pixel). "size" is kept for the provider
 * and not used in drawing. A frame that names no registered provider draws
 * its line-art symbols as circles.
 *
 * The manager lives as long as the process and answers for the engine of
 * the moment; registrations end when the engine shuts down. The provider
 * is called on the thread that draws, while the engine draws.
 */
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <vector>

struct LineArtPoint {
    double x;
    double y;
};

struct LineArtElement {
    VexBoolean_t filled = FALSE; /* TRUE a filled polygon, FALSE a polyline */
    int32_t type = 2;            /* 2: polygon or polyline, the only kind */
    int32_t color = 0;           /* basic colour index */
    double thickness = 0.001;    /* line width in symbol units */
    double size = 0.0;
    std::vector<LineArtPoint> points;
};

using LineArtList = std::vector<LineArtElement>;

/* Fills lineArt (handed over empty) for one point and returns it. */
typedef LineArtList &(*LineArtProvider_pf)(LineArtList &lineArt, VexEntIndex_t zone, LgIndex_t point);

struct ScatterSymbolManager_s {
    /* 1: registers (or replaces) the provider of the name; FALSE for an
     * empty name or a null provider. */
    virtual VexBoolean_t registerLineArtProvider(const char *name, LineArtProvider_pf provider) = 0;
    /* 2: drops the provider of the name; FALSE when there is none. */
    virtual VexBoolean_t unregisterLineArtProvider(const char *name) = 0;
    /* 3: one symbol unit is the symbol's size times factor (> 0). */
    virtual VexBoolean_t setLineArtSizeFactor(const char *name, double factor) = 0;
    /* 4: the symbol coordinate along axis (0 x, 1 y) that lies on the point. */
    virtual VexBoolean_t setLineArtOrigin(const char *name, int32_t axis, double origin) = 0;

protected:
    ~ScatterSymbolManager_s() = default;
};
