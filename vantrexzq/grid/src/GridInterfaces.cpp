// The out-of-line destructors of the grid library's interfaces.
#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridFactoryInterface.h>
#include <zqgrid/GridOwnerInterface.h>
#include <zqgrid/GridPlotOptionsInterface.h>
#include <zqgrid/RestartIndexScannerInterface.h>

namespace vantrexzq {

GridControllerInterface::~GridControllerInterface() = default;

GridFactoryInterface::~GridFactoryInterface() = default;

GridOwnerInterface::~GridOwnerInterface() = default;

GridPlotOptionsInterface::~GridPlotOptionsInterface() = default;

RestartIndexScannerInterface::~RestartIndexScannerInterface() = default;

} // namespace vantrexzq
