#include <zqgridreaders/CornerCellSink.h>

namespace vantrexzq {

CornerCellSink::~CornerCellSink() = default;

} // namespace vantrexzq
