#pragma once
// What the bubble plots of a grid read of the XY data: the XY data set
// loaded for bubbles (its wells' time series, the variable and multiplier
// of each wedge) and the delta settings. The XY data manager implements it
// and registers it with Service<BubbleDataInterface>; without a provider no
// bubble is drawn. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqcore/Services.h>

#include <string>

namespace vantrexzq {

// The wells' time series of one XY data set.
class ZQGRID_EXPORT BubbleWellsInterface {
public:
    virtual ~BubbleWellsInterface();
    // The index of the variable of the trimmed name; -1 when absent.
    virtual int findVariable(const std::string& name) const = 0;
    // The same, else through the variable's alias names; -1 when absent.
    virtual int findVariableOrAlias(const std::string& name) const = 0;
    virtual bool hasEntity(const std::string& name) const = 0;
    // The entity's value of a variable at the time, interpolated linearly
    // between rows of the time variable; 0 beyond the last row by more than
    // 0.001.
    virtual double getValueAt(const std::string& entity, int variable, int timeVariable, double time) const = 0;
};

// One XY data set loaded for bubbles.
class ZQGRID_EXPORT BubbleFieldInterface {
public:
    virtual ~BubbleFieldInterface();
    // Its wells' series; null when it has none.
    virtual const BubbleWellsInterface* getWells() const = 0;
    // Wedge w (1 to 8): its variable (index into the wells' variables, from
    // 1) and multiplier.
    virtual int getWedgeVariable(int wedge) const = 0;
    virtual double getWedgeMultiplier(int wedge) const = 0;
    virtual std::string getWedgeVariableName(int wedge) const = 0;
    // The value that gives a delta bubble full size.
    virtual double getDeltaMaximum() const = 0;
    // The largest production (wedges 1 to 4) and injection (5 to 8) totals
    // over every well and time, summing the wedges whose size switch is set.
    virtual void computeBubbleMaxima(double& production, double& injection) const = 0;
};

class ZQGRID_EXPORT BubbleDataInterface {
public:
    static constexpr const char* serviceName = "The bubble data of the XY data manager";
    virtual ~BubbleDataInterface();
    // The XY data set loaded for bubbles; null when none.
    virtual const BubbleFieldInterface* getBubbleField() const = 0;
    // Delta bubbles are drawn; the delta is normalised.
    virtual bool isDeltaBubbles() const = 0;
    virtual bool isNormalisedDelta() const = 0;
    // The reference data set of delta bubbles; null when its index is out
    // of range.
    virtual const BubbleFieldInterface* getDeltaReference() const = 0;
};

} // namespace vantrexzq
