// A data set of the tests: a PrimaryData whose VDB answer is chosen.
#pragma once

#include <zqdatacore/PrimaryData.h>

#include <memory>
#include <string>

namespace datacoretest {

class TestDataSet : public vantrexzq::PrimaryData {
public:
    explicit TestDataSet(bool vdb = false) : m_vdb(vdb) {}
    bool isVdbSource() const override { return m_vdb; }

private:
    bool m_vdb;
};

// A grid data set of that path, name and second source; the display name is
// the name unless given, the modification time a fixed text.
inline std::unique_ptr<TestDataSet> makeDataSet(const std::string& path, const std::string& name,
                                               const std::string& second = "",
                                               const std::string& display = "", bool vdb = false)
{
    auto data = std::make_unique<TestDataSet>(vdb);
    vantrexzq::DataSourceInfo info;
    info.sourceKind = vantrexzq::SourceKindGrid;
    info.sourcePath = path;
    info.sourceName = name;
    info.companionFile1 = second;
    info.fileName = display;
    info.modificationTime = "Mon Jan  1 00:00:00 2024";
    data->setSourceInfo(info);
    return data;
}

} // namespace datacoretest
