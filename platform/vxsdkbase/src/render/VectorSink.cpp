#include "render/VectorSink.h"

namespace vx {
namespace {

VectorSink *&current()
{
    static VectorSink *sink = nullptr;
    return sink;
}

} // namespace

VectorSink *vectorSink()
{
    return current();
}

VectorSinkScope::VectorSinkScope(VectorSink &sink) : previous_(current())
{
    current() = &sink;
}

VectorSinkScope::~VectorSinkScope()
{
    current() = previous_;
}

} // namespace vx
