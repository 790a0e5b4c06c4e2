#include <zqcorebase/FileReadProgress.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace vantrexzq {

namespace {

struct ProgressState {
    std::mutex mutex;
    FileReadProgressFactory factory;
};

ProgressState& progressState()
{
    static ProgressState state;
    return state;
}

std::atomic<bool> g_loadCancelled{false};

} // namespace

FileReadProgressInterface::~FileReadProgressInterface() = default;

FileReadProgressFactory setFileReadProgressFactory(FileReadProgressFactory factory)
{
    std::lock_guard<std::mutex> lock(progressState().mutex);
    std::swap(progressState().factory, factory);
    return factory;
}

std::unique_ptr<FileReadProgressInterface> makeFileReadProgress(const std::string& text, std::int64_t total)
{
    FileReadProgressFactory factory;
    {
        std::lock_guard<std::mutex> lock(progressState().mutex);
        factory = progressState().factory;
    }
    return factory ? factory(text, total) : nullptr;
}

bool isLoadCancelled()
{
    return g_loadCancelled.load();
}

void setLoadCancelled(bool cancelled)
{
    g_loadCancelled.store(cancelled);
}

} // namespace vantrexzq
