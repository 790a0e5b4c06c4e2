// Record files from anywhere: the reads a loader makes, with the counts
// taken from the file itself as headers give them, end in a result code,
// stay within the file and allocate no more than it can hold. The first byte
// chooses the byte order and the reads; the rest is the file.
#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>

#include <zqfuzz/FuzzFiles.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantrexzq;
using zqfuzz::require;

namespace {

// A vector read that succeeded holds count items the file could hold.
template <typename T>
void checkRead(int code, std::int64_t count, const std::vector<T>& items, std::int64_t fileSize)
{
    if (code != FileFortran::Success)
        return;
    require(static_cast<std::int64_t>(items.size()) == count);
    require(count * static_cast<std::int64_t>(sizeof(T)) <= fileSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned choice = data[0];
    const auto fileSize = static_cast<std::int64_t>(size - 1);
    const std::string path = zqfuzz::writeInput("records.bin", data + 1, size - 1);
    FileFortran file;
    require(file.open(path, "rb", false) == FileFortran::Success);
    file.setByteOrder(choice & 1 ? ByteOrderBigEndian : ByteOrderLittleEndian);
    for (unsigned step = 0; step < 64; ++step) {
        std::vector<std::int32_t> header;
        if (file.readIntRecords(1, header) != FileFortran::Success)
            break;
        const std::int64_t count = header[0];
        int code = FileFortran::Success;
        double minimum = 0.0, maximum = 0.0;
        switch (((choice >> 1) + step) % 12) {
        case 0: {
            std::vector<std::int32_t> items;
            code = file.readIntRecords(count, items);
            checkRead(code, count, items, fileSize);
            break;
        }
        case 1: {
            std::vector<float> items;
            code = file.readFloatRecords(count, items);
            checkRead(code, count, items, fileSize);
            break;
        }
        case 2: {
            std::vector<double> items;
            code = file.readDoubleRecords(count, items);
            checkRead(code, count, items, fileSize);
            break;
        }
        case 3:
            code = file.skipRecords(4, count);
            break;
        case 4:
            code = file.skipRecords(8, count);
            break;
        case 5:
            code = file.readIntRange(count, minimum, maximum);
            break;
        case 6:
            code = file.readFloatRange(count, minimum, maximum);
            break;
        case 7:
            code = file.readDoubleRange(count, minimum, maximum);
            break;
        case 8: {
            std::string text;
            code = file.readStringRecord(text);
            require(code != FileFortran::Success || static_cast<std::int64_t>(text.size()) <= fileSize);
            break;
        }
        case 9: {
            // A few doubles after the first items of the records here.
            double items[16];
            const std::int64_t wanted = count < 0 ? 0 : count % 17;
            code = file.readDoubleRecordsAt(file.tell(), count % 5 < 0 ? 0 : count % 5, wanted, items);
            break;
        }
        case 10: {
            // Into a buffer the caller sized, as the counted reads do.
            std::int32_t items[64];
            code = file.readIntRecords(count < 0 || count > 64 ? 64 : count, items);
            break;
        }
        default:
            code = file.recordMarkerDiffers(static_cast<std::int32_t>(count)) ? FileFortran::BrokenRecord
                                                                                 : FileFortran::Success;
            break;
        }
        if (code != FileFortran::Success)
            break;
    }
    return 0;
}
