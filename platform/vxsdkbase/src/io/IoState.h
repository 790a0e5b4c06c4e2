// The io layer's part of the engine: exports being recorded and the layout
// being read. The engine (api/Engine.h) owns it and hands it out through
// ioState().
#pragma once

#include <memory>

namespace vx {

struct ExportState; // io/Export.cpp: sequences being recorded, bitmaps

struct IoState {
    std::shared_ptr<ExportState> exportState;
    bool processingLayout = false;
};

IoState &ioState();

} // namespace vx
