#include <zqxy/RftDetails.h>

#include <zqxy/PlotStyleService.h>

#include "TextFormat.h"
#include <zqcorebase/XmlSectionReader.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int kRectangle = 1;

bool activateFirstFrame()
{
    XYPlotStyleInterface* style = xyPlotStyle();
    return style && style->activateFrame(1);
}

bool isSavedGeometry(VexGeomID_t geometry)
{
    const XYPlotStyleInterface* style = xyPlotStyle();
    return style && style->isSavedAnnotationGeometry(geometry, 0);
}

// The filled rectangles of the current frame that are not saved annotations
// (the fill is read through the stored geometry made from the engine's).
std::vector<VexGeomID_t> bandGeometries(const XYAnnotationFactoryInterface& factory)
{
    std::vector<VexGeomID_t> found;
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry; geometry = VexUtilGeomGetNext(geometry)) {
        if (VexUtilGeomGetType(geometry) != GeomType_Rectangle || isSavedGeometry(geometry))
            continue;
        const std::unique_ptr<StoredGeometry> stored = factory.geometryFromEngine(geometry);
        if (stored && stored->isFilled())
            found.push_back(geometry);
    }
    return found;
}

} // namespace

RftDetails::RftDetails() = default;
RftDetails::~RftDetails() = default;

int RftDetails::captureTexts(bool resetPositions)
{
    ZQAppLock lock;
    const XYAnnotationFactoryInterface* factory = xyAnnotationFactory();
    if (!activateFirstFrame() || !factory)
        return 0;
    m_texts.clear();
    const XYPlotStyleInterface* style = xyPlotStyle();
    for (VexTextID_t text = VexUtilTextGetBase(); text; text = VexUtilTextGetNext(text)) {
        EngineString string;
        VexUtilTextGetString(text, string.out());
        if (style->isSavedAnnotationText(string.str(), 0))
            continue;
        std::unique_ptr<StoredText> stored = factory->textFromEngine(text);
        if (!stored)
            continue;
        if (stored->coordSys() == 1) {
            stored->setMacroCommand("ZQ");
            VexUtilTextSetMacroFunctionCmd(text, "ZQ");
        } else if (stored->macroCommand().empty() || resetPositions) {
            const std::string position = xytext::formatG(stored->x());
            stored->setMacroCommand(position);
            VexUtilTextSetMacroFunctionCmd(text, position.c_str());
        } else {
            stored->setX(xytext::toDouble(stored->macroCommand()));
        }
        m_texts.push_back(std::move(stored));
    }
    return static_cast<int>(m_texts.size());
}

int RftDetails::captureBands()
{
    ZQAppLock lock;
    const XYAnnotationFactoryInterface* factory = xyAnnotationFactory();
    if (!activateFirstFrame() || !factory)
        return 0;
    m_bands.clear();
    std::vector<VexGeomID_t> captured;
    for (VexGeomID_t geometry : bandGeometries(*factory)) {
        VexUtilGeomSetPositionCoordSys(geometry, CoordSys_Grid);
        VexUtilGeomSetMacroFunctionCmd(geometry, "ZQ");
        if (std::unique_ptr<StoredGeometry> band = factory->geometryFromEngine(geometry)) {
            m_bands.push_back(std::move(band));
            captured.push_back(geometry);
        }
    }
    if (!m_bands.empty()) {
        normalizeBands();
        for (VexGeomID_t geometry : captured)
            VexUtilGeomDelete(geometry);
        createBands();
    }
    return static_cast<int>(m_bands.size());
}

void RftDetails::createTexts() const
{
    ZQAppLock lock;
    double minimum = 0.0;
    double maximum = 0.0;
    VexUtilAxisGetRange('X', 1, &minimum, &maximum);
    const double range = maximum - minimum;
    for (const auto& text : m_texts) {
        std::unique_ptr<StoredText> copy = text->clone();
        if (copy->coordSys() == 0 && (copy->x() < minimum || copy->x() > maximum)) {
            const int anchor = copy->anchor();
            if (anchor == 0 || anchor == 3 || anchor == 6)
                copy->setX(minimum + 0.02 * range);
            else if (anchor == 1 || anchor == 4 || anchor == 7)
                copy->setX(minimum + 0.5 * range);
            else
                copy->setX(maximum - 0.02 * range);
        }
        copy->create();
    }
}

void RftDetails::createBands() const
{
    ZQAppLock lock;
    double minimum = 0.0;
    double maximum = 0.0;
    VexUtilAxisGetRange('X', 1, &minimum, &maximum);
    const double range = maximum - minimum;
    for (const auto& band : m_bands) {
        std::unique_ptr<StoredGeometry> copy = band->clone();
        copy->setType(kRectangle);
        copy->setCoordSys(0);
        copy->setAnchor(minimum - range, band->anchorY());
        copy->setSize(3.0 * range, band->height());
        const VexGeomID_t geometry = copy->create();
        if (geometry == 0)
            continue;
        VexUtilGeomSetDrawOrder(geometry, 1); // under the curves
        VexUtilGeomSetClipping(geometry, 0);  // to the grid area
    }
}

void RftDetails::refreshBands()
{
    ZQAppLock lock;
    const XYAnnotationFactoryInterface* factory = xyAnnotationFactory();
    if (!activateFirstFrame() || !factory)
        return;
    for (VexGeomID_t geometry : bandGeometries(*factory))
        VexUtilGeomDelete(geometry);
    createBands();
}

void RftDetails::setBand(int n, double a, double b, int color)
{
    if (std::fabs(b - a) <= 5e-6)
        return;
    StoredGeometry* band = nullptr;
    if (n == 0) {
        const XYAnnotationFactoryInterface* factory = xyAnnotationFactory();
        if (!factory)
            return;
        m_bands.push_back(factory->newGeometry());
        band = m_bands.back().get();
    } else if (n >= 1 && n <= getBandCount()) {
        band = m_bands[n - 1].get();
    } else {
        return;
    }
    band->setType(kRectangle);
    band->setCoordSys(0);
    band->setAnchor(0.0, std::min(a, b));
    band->setSize(10.0, std::fabs(b - a));
    band->setFilled(true);
    band->setFillColor(color);
    m_lastBandColor = color;
    m_nextBandStart = std::max(a, b);
    normalizeBands();
    refreshBands();
}

void RftDetails::getBand(int n, double& start, double& end, int& color) const
{
    if (n == 0) {
        start = m_nextBandStart;
        end = 9.99e99;
        color = m_lastBandColor;
        return;
    }
    if (n < 1 || n > getBandCount())
        return;
    const StoredGeometry& band = *m_bands[n - 1];
    start = band.anchorY();
    end = band.anchorY() + band.height();
    color = band.fillColor();
}

int RftDetails::deleteBand(int index)
{
    if (index >= 0 && index < getBandCount())
        m_bands.erase(m_bands.begin() + index);
    refreshBands();
    return getBandCount();
}

int RftDetails::addBands(const std::vector<const StoredGeometry*>& geometries)
{
    for (const StoredGeometry* geometry : geometries)
        if (geometry)
            m_bands.push_back(geometry->clone());
    normalizeBands();
    refreshBands();
    return getBandCount();
}

int RftDetails::copyBands(std::vector<std::unique_ptr<StoredGeometry>>& bands) const
{
    bands.clear();
    for (const auto& band : m_bands)
        bands.push_back(band->clone());
    return static_cast<int>(bands.size());
}

void RftDetails::normalizeBands()
{
    for (auto& band : m_bands) {
        band->setType(kRectangle);
        band->setCoordSys(0);
        double x = band->anchorX();
        double y = band->anchorY();
        double width = band->width();
        double height = band->height();
        if (height < 0.0) {
            y += height;
            height = -height;
        }
        if (width < 0.0) {
            x += width;
            width = -width;
        }
        band->setAnchor(x, y);
        band->setSize(width, height);
    }
    std::stable_sort(m_bands.begin(), m_bands.end(),
                     [](const auto& a, const auto& b) { return a->anchorY() < b->anchorY(); });
}

void RftDetails::clear()
{
    m_texts.clear();
    m_bands.clear();
}

void RftDetails::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlDetails);
    for (const auto& text : m_texts)
        text->writeXML(file);
    for (const auto& band : m_bands)
        band->writeXML(file);
    writeXMLCloseTag(file, XmlDetails);
}

bool RftDetails::readXML(XMLFile& file)
{
    clear();
    const XYAnnotationFactoryInterface* factory = xyAnnotationFactory();
    XmlSectionReader reader(file);
    bool result = true;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return result;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            if (reader.id() == XmlText && factory) {
                m_texts.push_back(factory->newText());
                result = m_texts.back()->readXML(file);
            } else if (reader.id() == XmlGeometry && factory) {
                m_bands.push_back(factory->newGeometry());
                result = m_bands.back()->readXML(file);
            } else if (reader.id() == XmlText || reader.id() == XmlGeometry) {
                result = reader.skipElement();
            }
            if (!result)
                return false;
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlDetails)
                return true;
            break;
        case XmlSectionReader::Text:
            break;
        }
    }
}

} // namespace vantrexzq
