#pragma once
// SENSOR map files for the tests, written record by record from the layout
// the reader expects: header, activity, DELX, DELY, H, DEPTH, PV, the fault
// section and the sections, in either byte order, with arrays split into
// records of a chosen size.

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace sensortest {

inline std::string wordBytes(std::uint64_t bits, int bytes, bool bigEndian)
{
    std::string out(static_cast<std::size_t>(bytes), '\0');
    for (int n = 0; n < bytes; ++n)
        out[static_cast<std::size_t>(n)] =
            static_cast<char>((bits >> (8 * (bigEndian ? bytes - 1 - n : n))) & 0xFF);
    return out;
}

inline std::string int32Bytes(std::int32_t value, bool bigEndian)
{
    return wordBytes(static_cast<std::uint32_t>(value), 4, bigEndian);
}

inline std::string doubleBytes(double value, bool bigEndian)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    return wordBytes(bits, 8, bigEndian);
}

inline std::string fixedText(const std::string& text, std::size_t width)
{
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

struct SensorWell {
    std::string name;
    std::int32_t status = 1;
    std::vector<std::array<std::int32_t, 3>> cells;
};

struct SensorSection {
    std::string label;
    double time = 0.0;
    std::int32_t step = 0;
    std::int32_t day = 1;
    std::int32_t month = 1;
    std::int32_t year = 2000;
    // One array; "SAT" sections hold SW then SO in values and second.
    std::vector<double> values;
    std::vector<double> second;
    // "WELL" sections.
    std::vector<SensorWell> wells;
};

struct SensorMap {
    bool bigEndian = false;
    // 20, 24 or 28.
    std::int32_t headerLength = 24;
    std::int32_t ni = 2;
    std::int32_t nj = 2;
    // The layer count; stored doubled with dual porosity.
    std::int32_t layers = 2;
    bool dualPorosity = false;
    std::int32_t lastFlag = 0;
    // Values per array record (arrays split into several records).
    std::size_t valuesPerRecord = 1000;
    std::vector<std::int32_t> activity;
    std::vector<double> delx, dely, h, depth, pv;
    bool faultSection = true;
    std::vector<std::array<std::int32_t, 8>> faults;
    std::vector<SensorSection> sections;

    std::int32_t cellCount() const { return ni * nj * layers * (dualPorosity ? 2 : 1); }

    // Every cell active, cells of 10 x 20 x 5 with centre depths 1002.5 + 5 k
    // and pore volumes 100 + the cell index.
    void fillRegular()
    {
        const std::size_t n = static_cast<std::size_t>(cellCount());
        activity.assign(n, 1);
        delx.assign(n, 10.0);
        dely.assign(n, 20.0);
        h.assign(n, 5.0);
        depth.resize(n);
        pv.resize(n);
        const std::int32_t layerSize = ni * nj;
        for (std::size_t c = 0; c < n; ++c) {
            const std::int32_t k = static_cast<std::int32_t>(c) / layerSize % layers;
            depth[c] = 1000.0 + 5.0 * k + 2.5;
            pv[c] = 100.0 + static_cast<double>(c);
        }
    }

    std::string record(const std::string& payload) const
    {
        const auto length = static_cast<std::int32_t>(payload.size());
        return int32Bytes(length, bigEndian) + payload + int32Bytes(length, bigEndian);
    }

    std::string intArray(const std::vector<std::int32_t>& values) const
    {
        std::string out;
        for (std::size_t first = 0; first < values.size(); first += valuesPerRecord) {
            std::string payload;
            for (std::size_t n = first; n < values.size() && n < first + valuesPerRecord; ++n)
                payload += int32Bytes(values[n], bigEndian);
            out += record(payload);
        }
        return out;
    }

    std::string realArray(const std::vector<double>& values) const
    {
        std::string out;
        for (std::size_t first = 0; first < values.size(); first += valuesPerRecord) {
            std::string payload;
            for (std::size_t n = first; n < values.size() && n < first + valuesPerRecord; ++n)
                payload += doubleBytes(values[n], bigEndian);
            out += record(payload);
        }
        return out;
    }

    std::string headerRecord() const
    {
        const std::int32_t words[7] = {ni, nj, layers * (dualPorosity ? 2 : 1), cellCount(), activeCount(),
                                       dualPorosity ? 1 : 0, lastFlag};
        std::string payload;
        for (std::int32_t n = 0; n < headerLength / 4; ++n)
            payload += int32Bytes(words[n], bigEndian);
        return record(payload);
    }

    std::int32_t activeCount() const
    {
        std::int32_t count = 0;
        for (std::int32_t value : activity)
            count += value > 0 ? 1 : 0;
        return count;
    }

    std::string sectionBytes(const SensorSection& section) const
    {
        std::string head = fixedText(section.label, 10) + doubleBytes(section.time, bigEndian);
        for (std::int32_t word : {section.step, section.day, section.month, section.year})
            head += int32Bytes(word, bigEndian);
        std::string out = record(head);
        if (section.label == "WELL") {
            out += record(int32Bytes(static_cast<std::int32_t>(section.wells.size()), bigEndian));
            for (const SensorWell& well : section.wells) {
                out += record(fixedText(well.name, 8) + int32Bytes(well.status, bigEndian)
                              + int32Bytes(static_cast<std::int32_t>(well.cells.size()), bigEndian));
                for (const auto& cell : well.cells)
                    out += record(int32Bytes(cell[0], bigEndian) + int32Bytes(cell[1], bigEndian)
                                  + int32Bytes(cell[2], bigEndian));
            }
        } else {
            out += realArray(section.values);
            if (!section.second.empty())
                out += realArray(section.second);
        }
        return out;
    }

    std::string bytes() const
    {
        std::string out = headerRecord() + intArray(activity);
        for (const auto* array : {&delx, &dely, &h, &depth, &pv})
            out += realArray(*array);
        if (faultSection) {
            out += record(int32Bytes(static_cast<std::int32_t>(faults.size()), bigEndian));
            for (const auto& fault : faults) {
                std::string payload;
                for (std::int32_t word : fault)
                    payload += int32Bytes(word, bigEndian);
                out += record(payload);
            }
        }
        for (const SensorSection& section : sections)
            out += sectionBytes(section);
        return out;
    }

    void write(const std::string& path) const
    {
        const std::string content = bytes();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
};

// An array section of one value everywhere.
inline SensorSection arraySection(const std::string& label, std::int32_t step, std::size_t cells, double value)
{
    SensorSection section;
    section.label = label;
    section.step = step;
    section.time = 10.0 * step;
    section.values.assign(cells, value);
    return section;
}

} // namespace sensortest
