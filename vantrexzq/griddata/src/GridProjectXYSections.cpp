#include <zqgriddata/GridProjectXYSections.h>

#include <zqxy/XYData.h>

#include <zqcorebase/XMLFile.h>

namespace vantrexzq {

bool GridProjectXYSections::hasActiveStore() const
{
    return m_data.getActiveDataSet() != nullptr;
}

void GridProjectXYSections::writeBubbleData(XMLFile& file)
{
    m_data.writeBubbleData(file);
}

bool GridProjectXYSections::readBubbleData(XMLFile& file)
{
    return m_data.readBubbleData(file);
}

void GridProjectXYSections::writeStampOptions(XMLFile& file)
{
    m_data.writeStampOptions(file);
}

bool GridProjectXYSections::readStampOptions(XMLFile& file)
{
    return m_data.readStampOptions(file);
}

void GridProjectXYSections::writeCompareSettings(XMLFile& file)
{
    m_data.writeCompareSettings(file);
}

bool GridProjectXYSections::readCompareSettings(XMLFile& file)
{
    return m_data.readCompareSettings(file);
}

} // namespace vantrexzq
