// The engine's data files from anywhere: a file is read whole or refused
// with the frame's data set left as it was, within bounded memory; what is
// read is written again and reads back. The input is the file.
#include <zqfuzz/FuzzEngine.h>

using namespace fuzzengine;

namespace {

bool readData(const std::string &path)
{
    StringList_s *files = VexUtilStringListAlloc();
    VexUtilStringListAppendString(files, path.c_str());
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendStringList(args, "FileNamesOrInstructions", files);
    const bool ok = VexUtilDataSetReadX(args) == TRUE;
    VexUtilArgListDealloc(&args);
    VexUtilStringListDealloc(&files);
    return ok;
}

bool writeData(const std::string &path)
{
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "FName", path.c_str());
    const bool ok = VexUtilDataSetWriteX(args) == TRUE;
    VexUtilArgListDealloc(&args);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    freshEngine();
    const std::string input = writeInput("input.plt", data, size);
    if (!readData(input)) {
        // Refused: the fixture's data set is still there.
        require(VexUtilDataSetGetNumVars() == 3 && VexUtilDataSetGetNumZones() == 1);
        return 0;
    }
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    const VexEntIndex_t vars = VexUtilDataSetGetNumVars();
    const std::string again = pathOf("again.plt");
    require(writeData(again));
    require(readData(again));
    require(VexUtilDataSetGetNumZones() == zones && VexUtilDataSetGetNumVars() == vars);
    return 0;
}
