#pragma once
// What the grid data controller asks of the XY data manager for the side
// plots of a grid plot that follow a well: the quick XY, quick RFT and
// well-path plots of the active XY data store. The XY side registers an
// implementation with Service<LinkedXYPlotsInterface>; without one there
// are no XY data. Main thread; the drawing calls draw into the current
// frame, which the controller has made the side plot's frame.

#include <zqcore/zqcore_export.h>

#include <string>

namespace vantrexzq {

class ZQCORE_EXPORT LinkedXYPlotsInterface {
public:
    static constexpr const char* serviceName = "The XY data manager's linked plots";
    virtual ~LinkedXYPlotsInterface();

    // The XY data manager has an active data store; the calls below do
    // nothing (or answer empty) without one.
    virtual bool hasActiveDataStore() const = 0;
    // The entity (well) the store's quick plots show.
    virtual std::string quickEntityName() const = 0;
    virtual void setQuickEntityName(const std::string& name) = 0;
    // The store's RFT plot of its quick entity; the store's own message in
    // the frame when it has no RFT data for it.
    virtual void drawQuickRftPlot() = 0;
    // The store's XY plot of its quick entity.
    virtual void drawQuickXYPlot() = 0;
    // The well-path plot of the well over the active grid (the store's
    // well-path plot type); messages go to the well-path frame.
    virtual void drawWellPathPlot(const std::string& well) = 0;
};

} // namespace vantrexzq
