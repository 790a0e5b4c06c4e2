// The allocation functions of this test program: they record the largest
// single allocation while tracking is on (DamagedFiles.h).
#include "DamagedFiles.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_tracking{false};
std::atomic<std::size_t> g_largest{0};

void* allocate(std::size_t size)
{
    if (g_tracking.load(std::memory_order_relaxed)) {
        std::size_t largest = g_largest.load(std::memory_order_relaxed);
        while (size > largest && !g_largest.compare_exchange_weak(largest, size)) {
        }
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

namespace gridstest {

void startAllocationTracking()
{
    g_largest = 0;
    g_tracking = true;
}

std::size_t stopAllocationTracking()
{
    g_tracking = false;
    return g_largest.load();
}

} // namespace gridstest

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
