#include <zqgridreaders/UtchemInputFile.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>

#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace vantrexzq {

namespace {

constexpr char kHeaderError[] = "Header data (IMODE and/or NX lines) were not in expected format.\nCheck to ensure "
                                "you have the correct number of data values (12 and 5).";
constexpr char kCoordinateError[] = "Only Cartesian coordinate (ICOORD = 1) \n and Curvilinear/corner point "
                                    "(ICOORD = 4) \n grids are supported at this time.";
constexpr char kDimensionError[] = "Error encountered when reading grid\ndimensions from INPUT file.";
constexpr char kComponentError[] = "Error encountered when reading\ncomponent flags (N, NO...) and names.";
constexpr char kFlagError[] = "Error encountered when reading\nICF(KC) FOR KC=1,N data.";
constexpr char kPropertyError[] = "Error encountered when reading static grid properties.";
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

// The integer at the start of a token; 0 when it has none.
std::int64_t leadingInteger(const std::string& token)
{
    return std::strtoll(token.c_str(), nullptr, 10);
}

float floatOrMissing(const std::string& text)
{
    float value = 0.0f;
    return parseFloat(text, value) ? value : kMissing;
}

// Opens a file for writing beside its destination in the machine's byte
// order.
bool openOutput(FileAbstract& file, const std::string& path)
{
    file.useNativeByteOrder();
    return file.openReplacing(path);
}

} // namespace

bool parseFloat(const std::string& text, float& value)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float parsed = 0.0f;
    stream >> parsed;
    if (stream.fail())
        return false;
    value = parsed;
    return true;
}

FileUtChemInput::FileUtChemInput() = default;

FileUtChemInput::FileUtChemInput(const std::string& inputPath, const std::string& outputBase)
    : FileAscii(inputPath), m_outputBase(outputBase)
{
}

FileUtChemInput::~FileUtChemInput() = default;

std::string FileUtChemInput::outputFileName(const std::string& outputBase, const std::string& extension)
{
    return derivedFileLocation(replaceExtension(outputBase, extension));
}

void FileUtChemInput::publishError() const
{
    setLoaderReaderMessage(m_errorText);
}

bool FileUtChemInput::convert()
{
    m_errorText.clear();
    if (!reopen())
        return false;
    if (!readHeader())
        return false;
    const std::int32_t coordinates = m_header[2];
    if (coordinates == 2 || coordinates == 3) {
        m_errorText = kCoordinateError;
        return false;
    }
    const bool blockCentred = coordinates == 1;
    if (!(blockCentred ? readCartesianSpacing() : readCrossSectionNodes()) || !writeGenericGrid(blockCentred))
        return false;
    return readComponents() && readRunControls() && writeStaticProperties();
}

bool FileUtChemInput::readHeader()
{
    m_errorText = kHeaderError;
    rewind();
    skipLines(35);
    std::vector<int> values;
    if (!readInts(values, 12))
        return false;
    const int kept[5] = {4, 5, 7, 8, 10};
    for (int n = 0; n < 5; ++n)
        m_header[n] = values[static_cast<std::size_t>(kept[n])];
    skipLines(3);
    if (!readInts(values, 5))
        return false;
    m_nx = values[0];
    m_ny = values[1];
    m_nz = values[2];
    m_spacingOption = values[3];
    m_layerSize = std::int64_t(m_nx) * m_ny;
    m_cellCount = m_layerSize * m_nz;
    const std::int32_t coordinates = m_header[2];
    // The value counts of the files written are 32-bit.
    return m_nx >= 1 && m_ny >= 1 && m_nz >= 1 && m_spacingOption >= 0 && m_spacingOption <= 2 && coordinates >= 1
        && coordinates <= 4 && m_cellCount <= std::numeric_limits<std::int32_t>::max();
}

bool FileUtChemInput::readSpacing(int option, std::vector<float>& list, std::int64_t count)
{
    skipLines(3);
    return option == 1 ? readRangeValues(list, count) : readListValues(list, count);
}

bool FileUtChemInput::readCartesianSpacing()
{
    m_errorText = kDimensionError;
    if (m_spacingOption == 0) {
        skipLines(3);
        std::vector<float> values;
        if (!readFloats(values, 3, false))
            return false;
        m_x.assign(static_cast<std::size_t>(m_nx), values[0]);
        m_y.assign(static_cast<std::size_t>(m_ny), values[1]);
        m_z.assign(static_cast<std::size_t>(m_nz), values[2]);
        return true;
    }
    return readSpacing(m_spacingOption, m_x, m_nx) && readSpacing(m_spacingOption, m_y, m_ny)
        && readSpacing(m_spacingOption, m_z, m_nz);
}

bool FileUtChemInput::readCrossSectionNodes()
{
    m_errorText = kDimensionError;
    skipLines(3);
    const std::int64_t nodes = std::int64_t(m_nx + 1) * (m_nz + 1);
    m_x.clear();
    m_z.clear();
    std::vector<float> pair;
    for (std::int64_t n = 0; n < nodes; ++n) {
        if (!readFloats(pair, 2, false))
            return false;
        m_x.push_back(pair[0]);
        m_z.push_back(pair[1]);
    }
    if (m_spacingOption == 0) {
        std::vector<float> values;
        if (!readFloats(values, 1, false))
            return false;
        m_y.assign(static_cast<std::size_t>(m_ny), values[0]);
        return true;
    }
    return readSpacing(m_spacingOption, m_y, m_ny);
}

bool FileUtChemInput::readRangeValues(std::vector<float>& list, std::int64_t count)
{
    list.clear();
    std::vector<std::string> tokens;
    while (true) {
        if (readTokens(tokens) != 3)
            return false;
        const std::int64_t last = leadingInteger(tokens[1]);
        // An index beyond the list can never end it.
        if (last < 0 || last > count)
            return false;
        list.resize(static_cast<std::size_t>(last), floatOrMissing(tokens[2]));
        if (last == count)
            return true;
    }
}

bool FileUtChemInput::readListValues(std::vector<float>& list, std::int64_t count)
{
    list.clear();
    std::vector<std::string> tokens;
    while (static_cast<std::int64_t>(list.size()) < count) {
        if (readTokens(tokens) == 0 && isEof())
            return false;
        for (const std::string& token : tokens) {
            const std::size_t star = token.find('*');
            if (star == std::string::npos) {
                list.push_back(floatOrMissing(token));
                continue;
            }
            if (token.find('*', star + 1) != std::string::npos || star == 0 || star + 1 == token.size())
                continue;
            const std::int64_t copies = leadingInteger(token.substr(0, star));
            if (copies <= 0)
                continue;
            // More values than the list holds can never end it exactly.
            if (copies > count - static_cast<std::int64_t>(list.size()))
                return false;
            list.insert(list.end(), static_cast<std::size_t>(copies), floatOrMissing(token.substr(star + 1)));
        }
    }
    return static_cast<std::int64_t>(list.size()) == count;
}

bool FileUtChemInput::writeGenericGrid(bool blockCentred)
{
    setLoadCancelled(false);
    FileAbstract file;
    if (!openOutput(file, outputFileName(m_outputBase, "vexgrid")))
        return false;
    GenericGridRecord grid;
    grid.name = "GLOBAL";
    grid.dimensions[0] = m_nx;
    grid.dimensions[1] = m_ny;
    grid.dimensions[2] = m_nz;
    const std::vector<std::int32_t> columns(static_cast<std::size_t>(m_layerSize), 0);
    bool written =
        writeGenericGridHeader(file, 8, blockCentred, 1) && writeGenericGridRecord(file, grid, columns.data());

    // Cell edges: the sums of the spacings before each cell, in double.
    const auto edges = [](const std::vector<float>& spacing) {
        std::vector<double> out(spacing.size() + 1, 0.0);
        for (std::size_t n = 0; n < spacing.size(); ++n)
            out[n + 1] = out[n] + spacing[n];
        return out;
    };
    const std::vector<double> y = edges(m_y);
    const std::vector<double> x = blockCentred ? edges(m_x) : std::vector<double>();
    const std::vector<double> z = blockCentred ? edges(m_z) : std::vector<double>();
    const std::int64_t rowNodes = m_nx + 1;
    std::int32_t number = 1;
    for (std::int32_t k = 0; k < m_nz && written; ++k) {
        for (std::int32_t j = 0; j < m_ny && written; ++j) {
            for (std::int32_t i = 0; i < m_nx && written; ++i, ++number) {
                if (blockCentred) {
                    const float centre[3] = {static_cast<float>(x[i] + m_x[i] / 2.0),
                                             static_cast<float>(y[j] + m_y[j] / 2.0),
                                             static_cast<float>(z[k] + m_z[k] / 2.0)};
                    const float size[3] = {m_x[i], m_y[j], m_z[k]};
                    written = writeGenericBlockCell(file, number, 1, centre, size);
                    continue;
                }
                const auto node = [&](std::int32_t ni, std::int32_t nk) {
                    return static_cast<std::size_t>(std::int64_t(nk) * rowNodes + ni);
                };
                const float y0 = static_cast<float>(y[j]);
                const float y1 = static_cast<float>(y[j] + m_y[j]);
                const std::size_t n[4] = {node(i, k), node(i + 1, k), node(i + 1, k + 1), node(i, k + 1)};
                // Corners 1 to 4 on the layer's top nodes, 5 to 8 below.
                const float corners[24] = {
                    m_x[n[0]], y0, m_z[n[0]], m_x[n[1]], y0, m_z[n[1]], //
                    m_x[n[1]], y1, m_z[n[1]], m_x[n[0]], y1, m_z[n[0]], //
                    m_x[n[3]], y0, m_z[n[3]], m_x[n[2]], y0, m_z[n[2]], //
                    m_x[n[2]], y1, m_z[n[2]], m_x[n[3]], y1, m_z[n[3]],
                };
                written = writeGenericCornerCell(file, number, 1, corners);
            }
        }
    }
    written = written && writeGenericGridEnd(file) && file.commit();
    return written;
}

bool FileUtChemInput::readComponents()
{
    m_errorText = kComponentError;
    skipLines(3);
    std::vector<int> flags;
    if (!readInts(flags, 7))
        return false;
    m_componentCount = flags[0];
    skipLines(3);
    if (m_componentCount < 0 || !readLines(m_componentNames, m_componentCount))
        return false;
    int tracers = flags[2];
    if (tracers == 0)
        m_header[3] = 0;
    if (m_header[0] == 2)
        tracers = 1;
    if (m_header[3] == 1) {
        skipLines(3);
        std::vector<int> ignored;
        if (!readInts(ignored, tracers))
            return false;
    }
    m_errorText = kFlagError;
    skipLines(3);
    return readInts(m_componentFlags, m_componentCount);
}

bool FileUtChemInput::readRunControls()
{
    struct Section {
        const char* error;
        std::int64_t count;
    };
    const Section sections[5] = {
        {"Error encountered when reading\nICUMTM, ISTOP, IOUTGMS data.", 3},
        {"Error encountered when reading\nIPRFLG(KC) data.", m_componentCount},
        {"Error encountered when reading\nIPRES, IPSAT... data.", 9},
        {"Error encountered when reading\nICKL, IVIS, IPER... data.", 8},
        {"Error encountered when reading\nIADS, IVSL, IRKF... data.", 4},
    };
    skipLines(10);
    std::vector<int> values;
    int observations = 0;
    for (int s = 0; s < 5; ++s) {
        if (s > 0)
            skipLines(3);
        m_errorText = sections[s].error;
        if (!readInts(values, sections[s].count))
            return false;
        if (s == 2)
            observations = values[8];
    }
    if (observations != 1)
        return true;
    skipLines(3);
    m_errorText = "Error encountered when reading NOBS value";
    if (!readInts(values, 1))
        return false;
    const int count = values[0];
    if (count <= 0)
        return true;
    skipLines(3);
    for (int n = 0; n < count; ++n)
        if (!readInts(values, 3))
            return false;
    return true;
}

bool FileUtChemInput::readProperty(int option, const std::string& fileWord, const std::vector<float>* permX,
                                   std::vector<float>& values)
{
    const std::size_t cells = static_cast<std::size_t>(m_cellCount);
    std::vector<float> read;
    switch (option) {
    case 0:
        if (!readFloats(read, 1, false))
            return false;
        values.assign(cells, read[0]);
        return true;
    case 1:
        setValueLimit(m_nz);
        if (!readRepeatedFloats(read, m_nz))
            return false;
        values.resize(cells);
        for (std::size_t n = 0; n < cells; ++n)
            values[n] = read[n / static_cast<std::size_t>(m_layerSize)];
        return true;
    case 2:
        setValueLimit(m_cellCount);
        return readRepeatedFloats(values, m_cellCount);
    case 3: {
        if (!permX || !readFloats(read, 1, false))
            return false;
        values = *permX;
        if (read[0] != 1.0f)
            for (float& value : values)
                value *= read[0];
        return true;
    }
    case 4: {
        const std::string path = findFileIgnoringCase(directoryOf(getFileName()) + "/" + fileWord);
        FileAscii file;
        if (path.empty() || !file.open(path))
            return false;
        file.skipLines(1);
        file.setValueLimit(m_cellCount);
        return file.readRepeatedFloats(values, m_cellCount);
    }
    default:
        return false;
    }
}

bool FileUtChemInput::writeStaticProperties()
{
    m_errorText = kPropertyError;
    setLoadCancelled(false);
    FileAbstract file;
    if (!openOutput(file, outputFileName(m_outputBase, "vexinit")) || !writeInitHeader(file, 1))
        return false;
    skipLines(10);
    std::vector<float> ignored;
    if (!readFloats(ignored, 1, false))
        return false;
    skipLines(3);
    if (!readFloats(ignored, 2, false))
        return false;
    skipLines(3);
    std::vector<std::string> tokens;
    const std::int64_t count = readTokens(tokens);
    if (count != 5 && count != 7)
        return false;
    int options[4];
    for (int n = 0; n < 4; ++n) {
        char* end = nullptr;
        options[n] = static_cast<int>(std::strtol(tokens[static_cast<std::size_t>(n)].c_str(), &end, 10));
        if (*end != '\0')
            return false;
    }
    const char* names[4] = {"POROSITY", "PERMX", "PERMY", "PERMZ"};
    const char* words[4] = {"POR", "PERMX", "PERMY", "PERMZ"};
    std::vector<float> permX;
    for (int p = 0; p < 4; ++p) {
        if (options[p] != 4)
            skipLines(3);
        std::vector<float> values;
        if (!readProperty(options[p], words[p], p >= 2 ? &permX : nullptr, values))
            return false;
        if (!writeVariableName(file, names[p], std::string())
            || !writeVariableValues(file, 0, static_cast<std::int32_t>(m_cellCount), values.data()))
            return false;
        if (p == 1)
            permX = values;
    }
    return file.commit();
}

} // namespace vantrexzq
