// The out-of-line destructors of the interfaces the grid's feature plots
// reach the XY side through.
#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/DistributionPlotInterface.h>

namespace vantrexzq {

BubbleWellsInterface::~BubbleWellsInterface() = default;

BubbleFieldInterface::~BubbleFieldInterface() = default;

BubbleDataInterface::~BubbleDataInterface() = default;

HistogramInterface::~HistogramInterface() = default;

CrossPlotInterface::~CrossPlotInterface() = default;

DistributionPlotFactoryInterface::~DistributionPlotFactoryInterface() = default;

} // namespace vantrexzq
