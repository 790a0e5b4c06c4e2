#pragma once
// What the tests of the SENSOR, UTCHEM, VIP map, Morvane and engine
// data-file readers share: an engine with one frame for the grid types,
// temporary folders, file bytes and modification times.

#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gridstest {

using testsupport::TempDir;

class GridEngineTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
    }
};

inline void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's modification time moved by the offset from the reference's.
inline void setTimeRelativeTo(const std::string& path, const std::string& reference, std::chrono::seconds offset)
{
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(reference) + offset);
}

} // namespace gridstest
