#include <zqgrid/GridCacheHeader.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <array>
#include <cstring>

namespace vantrexzq {

namespace {

constexpr std::string_view kNameBlanks = " \t\r\n";

// The version word in little-endian order, else in big-endian order; the
// file keeps the order that gave a known version (big-endian when neither
// did). The version read last.
std::int32_t readVersionWord(FileAbstract& file)
{
    file.setByteOrder(ByteOrderLittleEndian);
    file.rewind();
    std::int32_t version = file.readInt32();
    if (!isKnownGridFileVersion(version)) {
        file.setByteOrder(ByteOrderBigEndian);
        file.rewind();
        version = file.readInt32();
    }
    return version;
}

} // namespace

bool isKnownGridFileVersion(std::int32_t version)
{
    return version == GridCacheHeader::kVersion || version == GridCacheHeader::kCoarsenedVersion
           || version == GridCacheHeader::kFixedNameVersion;
}

bool usesLengthPrefixedNames(std::int32_t version)
{
    return version == GridCacheHeader::kVersion || version == GridCacheHeader::kCoarsenedVersion;
}

bool isGridFileVersion2718(std::int32_t version)
{
    return version == GridCacheHeader::kCoarsenedVersion;
}

bool isGridFileVersionValidForKind(std::int32_t version, std::int32_t kind)
{
    if (kind == 4 || kind == 10 || kind == 11)
        return usesLengthPrefixedNames(version);
    return isKnownGridFileVersion(version);
}

bool writeGridFileHeader(FileAbstract& file, const GridCacheHeader& header)
{
    file.rewind();
    std::array<char, GridCacheHeader::kSelectionNameBytes> selection{};
    std::memcpy(selection.data(), header.selectionName.data(),
                std::min(header.selectionName.size(), selection.size()));
    bool ok = file.writeInt32(header.version);
    ok = file.writeInt32(header.gridKind) && ok;
    ok = file.writeInt32(header.loadOption) && ok;
    ok = file.writeInt32(header.gridFlag1 ? 1 : 0) && ok;
    ok = file.writeInt32(header.gridFlag2 ? 1 : 0) && ok;
    ok = file.writeBytes(selection.data(), selection.size()) && ok;
    ok = file.writeInt32(header.selectionIndex) && ok;
    ok = file.writeFloat(static_cast<float>(header.selectionValue)) && ok;
    ok = file.writeInt32(header.gridCount) && ok;
    return ok;
}

int readGridFileHeader(FileAbstract& file, GridCacheHeader& header)
{
    header.gridCount = 0;
    header.version = readVersionWord(file);
    if (!isKnownGridFileVersion(header.version))
        return 2;
    header.gridKind = file.readInt32();
    if (!isGridFileVersionValidForKind(header.version, header.gridKind))
        return 2;
    header.lengthPrefixedNames = usesLengthPrefixedNames(header.version);
    header.loadOption = file.readInt32();
    header.gridFlag1 = file.readInt32() != 0;
    header.gridFlag2 = file.readInt32() != 0;
    std::array<char, GridCacheHeader::kSelectionNameBytes> selection{};
    file.read(selection.data(), 1, selection.size());
    header.selectionName.assign(selection.data(), strnlen(selection.data(), selection.size()));
    header.selectionIndex = file.readInt32();
    header.selectionValue = file.readFloat();
    header.gridCount = file.readInt32();

    // Look at the first section without consuming it.
    const std::int64_t afterHeader = file.getPosition();
    std::string name;
    std::string parentName;
    std::int32_t firstCount = 0;
    if (readGridNamePair(file, header.lengthPrefixedNames, name, parentName)) {
        file.seek(12, FileAbstract::FromPosition);
        if (file.remainingBytes() >= 4 && !file.isEof())
            firstCount = file.readInt32();
    }
    header.notPlainGlobal = !(name == "GLOBAL" && firstCount == 0);
    file.seek(afterHeader, FileAbstract::FromStart);
    return 0;
}

int readGridTypeFromCache(const std::string& path)
{
    FileAbstract file(ByteOrderLittleEndian, false);
    if (!file.open(path, "rb"))
        return -1;
    const std::int32_t version = readVersionWord(file);
    if (!isKnownGridFileVersion(version))
        return -1;
    return file.readInt32();
}

std::string cacheFileNameFor(const std::string& sourcePath, const std::string& cacheExtension)
{
    const std::string extension = upperCaseExtension(sourcePath);
    if (sourcePath.size() >= 8 && extension.find(toUpperCopy(cacheExtension)) != std::string::npos)
        return sourcePath;
    return replaceExtension(sourcePath, cacheExtension);
}

bool readCacheHeaderFor(const std::string& sourcePath, const std::string& cacheExtension, GridCacheHeader& header)
{
    header.version = 0;
    header.gridKind = 1;
    FileAbstract file(ByteOrderLittleEndian, false);
    if (!file.open(cacheFileNameFor(sourcePath, cacheExtension), "rb"))
        return false;
    if (readGridFileHeader(file, header) != 0) {
        header.version = 0;
        return false;
    }
    return true;
}

bool writeGridNamePair(FileAbstract& file, const std::string& name, const std::string& parentName)
{
    bool ok = true;
    for (const std::string* text : {&name, &parentName}) {
        ok = file.writeInt32(static_cast<std::int32_t>(text->size())) && ok;
        if (!text->empty())
            ok = file.writeBytes(text->data(), text->size()) && ok;
    }
    return ok;
}

bool readGridName(FileAbstract& file, bool lengthPrefixed, std::string& name)
{
    std::int32_t length = GridCacheHeader::kFixedNameBytes;
    if (lengthPrefixed) {
        if (file.remainingBytes() < 4)
            return false;
        length = file.readInt32();
        if (length < 0 || length > GridCacheHeader::kMaxNameLength)
            return false;
    }
    if (length == 0) {
        name.clear();
        return true;
    }
    char buffer[GridCacheHeader::kMaxNameLength + 1] = {};
    if (!file.readBytes(buffer, static_cast<std::size_t>(length)))
        return false;
    name = trimmedCopy(std::string_view(buffer, strnlen(buffer, static_cast<std::size_t>(length))), kNameBlanks);
    return true;
}

bool readGridNamePair(FileAbstract& file, bool lengthPrefixed, std::string& name, std::string& parentName)
{
    return readGridName(file, lengthPrefixed, name) && readGridName(file, lengthPrefixed, parentName);
}

} // namespace vantrexzq
