// The engine's layout files from anywhere: a layout opens whole or is
// refused with the pages left as they were, within bounded memory; what
// opens is saved again and opens again. The input is the file; a data file
// "data.plt" lies beside it for layouts that name one.
#include <zqfuzz/FuzzEngine.h>

using namespace fuzzengine;

namespace {

bool saveLayout(const std::string &path)
{
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "FName", path.c_str());
    VexUtilArgListAppendInt(args, "IncludeData", 0);
    VexUtilArgListAppendInt(args, "UseRelativePaths", 1);
    const bool ok = VexUtilSaveLayoutX(args) == TRUE;
    VexUtilArgListDealloc(&args);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The data file layouts may name, written once.
    freshEngine();
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "FName", pathOf("data.plt").c_str());
    require(VexUtilDataSetWriteX(args) == TRUE);
    VexUtilArgListDealloc(&args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    freshEngine();
    const std::string input = writeInput("input.lay", data, size);
    const VexUniqueID_t pageBefore = VexUtilPageGetUniqueID();
    if (VexUtilOpenLayout(input.c_str(), nullptr, FALSE) != TRUE) {
        require(VexUtilPageGetCount() == 1 && VexUtilPageGetUniqueID() == pageBefore);
        return 0;
    }
    const int32_t pages = VexUtilPageGetCount();
    const std::string again = pathOf("again.lay");
    require(saveLayout(again));
    require(VexUtilOpenLayout(again.c_str(), nullptr, FALSE) == TRUE);
    require(VexUtilPageGetCount() == pages);
    return 0;
}
