// The engine's macro files from anywhere (the status server plays files a
// client names): a run ends or stops on an error within bounded time and
// memory, whatever the commands, sets, texts and equations. The input is
// the file.
#include <zqfuzz/FuzzEngine.h>

using namespace fuzzengine;

namespace {

// The program's command processor: takes every command.
VexBoolean_t processor(const char *, char **)
{
    return TRUE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    freshEngine();
    require(VexUtilMacroAddCommandCallback("ZQ", &processor) == TRUE);
    const std::string input = writeInput("input.mcr", data, size);
    VexUtilMacroRunFile(input.c_str());
    return 0;
}
