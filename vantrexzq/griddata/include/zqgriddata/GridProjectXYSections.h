#pragma once
// The XY sections of the grid gallery files (GridProjectXYInterface) over
// an XY data manager: the active store's bubble and stamp sections and the
// manager's "CompareXY" section, written and read by the manager's own
// section writers and readers. The program registers one over its XY data
// manager with Service<GridProjectXYInterface>. Main thread.

#include <zqgriddata/zqgriddata_export.h>

#include <zqgriddata/GridProjectXYInterface.h>

namespace vantrexzq {

class XYData;

class ZQGRIDDATA_EXPORT GridProjectXYSections : public GridProjectXYInterface {
public:
    explicit GridProjectXYSections(XYData& data) : m_data(data) {}

    bool hasActiveStore() const override;
    void writeBubbleData(XMLFile& file) override;
    bool readBubbleData(XMLFile& file) override;
    void writeStampOptions(XMLFile& file) override;
    bool readStampOptions(XMLFile& file) override;
    void writeCompareSettings(XMLFile& file) override;
    bool readCompareSettings(XMLFile& file) override;

private:
    XYData& m_data;
};

} // namespace vantrexzq
