#include "EclipseNncFile.h"

#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>

#include <vector>

namespace vantrexzq {

namespace {

constexpr std::int32_t kNncMagic = 2741;

} // namespace

bool isNncFileCurrent(const std::string& sourcePath, const std::string& nncPath)
{
    if (!fileExists(nncPath) || !isUpToDate(nncPath, sourcePath))
        return false;
    FileAbstract file(ByteOrderLittleEndian, false);
    if (!file.open(nncPath, "rb") || file.remainingBytes() < 4)
        return false;
    if (file.readInt32() == kNncMagic)
        return true;
    file.setByteOrder(ByteOrderBigEndian);
    file.rewind();
    return file.readInt32() == kNncMagic;
}

int writeNncFile(EclipseFileBase& reader, const std::string& nncPath)
{
    setLoadCancelled(false);
    if (isNncFileCurrent(reader.getFileName(), nncPath))
        return 0;
    FileAbstract out(nativeByteOrderCode(), false);
    if (!out.openReplacing(nncPath)) {
        setUnwritableFileName(nncPath);
        return 18;
    }
    bool ok = out.writeInt32(kNncMagic);
    bool copied = false;
    reader.rewind();
    std::vector<std::int32_t> values;
    while (ok) {
        if (isLoadCancelled()) {
            out.close();
            return 13;
        }
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (reader.readRecordHeader(code, count, type) != 0 || code == EclNoHeader)
            break;
        const bool nnc = (code == EclNNCHEAD || code == EclNNC1 || code == EclNNC2) && type == EclInte && count >= 1;
        if (!nnc) {
            if (reader.skipData(count, type) != 0)
                break;
            continue;
        }
        if (reader.readIntRecords(count, values) != 0)
            break;
        ok = out.writeInt32(code) && out.writeInt32(count) && out.writeInt32Array(values.data(), values.size());
        copied = true;
    }
    if (!copied) {
        // An older file would describe connections of another grid.
        out.close();
        removeFile(nncPath);
        return 25;
    }
    return ok && out.commit() ? 0 : (out.close(), 28);
}

} // namespace vantrexzq
