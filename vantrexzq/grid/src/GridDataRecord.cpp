#include <zqgrid/GridDataRecord.h>

#include <atomic>

namespace vantrexzq {

namespace {

std::atomic<std::int64_t> nextSerial{1};

} // namespace

GridDataRecord::GridDataRecord(OpGrid& owner) : grid(owner), serial(nextSerial++) {}

} // namespace vantrexzq
