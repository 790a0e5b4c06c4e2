// Opening and closing results files, the shared store, the file's identity,
// titles and properties, its parent runs and the writer's state.

#include "CallGuard.h"

#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>

using SR3Api::check_parameter;
using SR3Api::guarded_call;
using SR3Api::need;

extern "C" {

sr3_file* sr3_open_file(const char* path, int64_t timeout_seconds, sr3_error* error, sr3_store* store)
{
    sr3_file* result = nullptr;
    guarded_call(error, [&] {
        const char* name = need(path, "path", __func__);
        auto cell = std::make_unique<sr3_file>();
        cell->file = std::make_unique<SR3Core::SR3File>(name);
        result = cell.release();
        if (store)
            result->file->setDataFile(store->dataFile);
        result->file->open(timeout_seconds);
    });
    return result;
}

void sr3_close_file(sr3_file* file)
{
    if (!check_parameter(file, "file", __func__, nullptr))
        return;
    guarded_call(nullptr, [&] {
        if (file->file)
            file->file->close();
    });
    delete file;
}

bool sr3_file_is_open(sr3_file* file, sr3_error* error)
{
    bool result = false;
    if (!file)
        return result;
    guarded_call(error, [&] { result = file->file && file->file->isOpen(); });
    return result;
}

const char* sr3_get_file_id(sr3_file* file, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return nullptr;
    const char* result = "";
    guarded_call(error, [&] {
        SR3Core::SR3File& f = *need(file->file.get(), "file", __func__);
        f.ensureOpen();
        file->idText = f.getLoadedRunInfo(SR3Core::RunInfoId);
        result = file->idText.c_str();
    });
    return result;
}

void sr3_get_titles(sr3_file* file, sr3_indexed_text_handler handler, void* user_data, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return;
    guarded_call(error, [&] {
        need(handler, "(const void*)handler", __func__);
        const std::vector<std::string> titles = need(file->file.get(), "file", __func__)->getTitles();
        for (size_t i = 0; i < titles.size(); ++i)
            handler(user_data, titles[i].c_str(), static_cast<int32_t>(i));
    });
}

bool sr3_get_file_property(sr3_file* file, int32_t property_code, sr3_indexed_text_handler handler, void* user_data,
                           sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = *need(file->file.get(), "file", __func__);
        std::string text;
        switch (property_code) {
        case 0:
            text = f.getRunInfo(SR3Core::RunInfoSimulatorName);
            break;
        case 1:
            text = f.getRunInfo(SR3Core::RunInfoSimulatorVersion);
            break;
        case 2:
            text = f.getRunInfo(SR3Core::RunInfoRunDate);
            break;
        case 3:
            text = f.getParentPath();
            break;
        default:
            // Reported, yet the call itself ends normally.
            SR3Api::recordFailure(error, "Unknown File Property");
            result = true;
            return;
        }
        need(handler, "(const void*)handler", __func__)(user_data, text.c_str(), 0);
        result = true;
    });
    return result;
}

bool sr3_get_parent_chain(sr3_file* file, sr3_parent_chain_handler handler, void* user_data, sr3_error* error)
{
    if (!check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = *need(need(file, "file", __func__)->file.get(), "file", __func__);
        for (const SR3Core::ParentChainEntry& link : f.getParentChain())
            handler(user_data, link.path.c_str(), link.parentOpened ? 1 : 0, link.restartTimestep);
        result = true;
    });
    return result;
}

bool sr3_file_is_simulating(sr3_file* file, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] { result = need(need(file, "file", __func__)->file.get(), "file", __func__)->isSimulating(); });
    return result;
}

uint32_t sr3_get_synchronization_number(const char* path, sr3_error* error)
{
    uint32_t result = 0;
    guarded_call(error, [&] { result = SR3Core::getSynchronizationNumber(need(path, "path", __func__)); });
    return result;
}

sr3_store* sr3_create_store(void)
{
    sr3_store* result = nullptr;
    guarded_call(nullptr, [&] {
        auto store = std::make_unique<sr3_store>();
        store->dataFile = std::make_shared<SR3Core::SR3DataFile>(SR3Core::SR3DataFile::Mode::Asynchronous);
        result = store.release();
    });
    return result;
}

void sr3_destruct_store(sr3_store* store)
{
    delete store;
}

} // extern "C"
