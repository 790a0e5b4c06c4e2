#pragma once
// The user's decorations of the RFT plot of one well: texts and filled depth
// bands (rectangles in axis coordinates, ascending by their lower edge).
// They survive redraws of the plot, follow the X axis range when drawn and
// are saved with the project ("Details" element). Texts and bands are the
// stored annotations of the plot style options (AnnotationService.h);
// without them an overlay holds nothing. Engine calls take the engine lock.

#include <zqxy/zqxy_export.h>

#include <zqxy/AnnotationService.h>

#include <memory>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQXY_EXPORT RftDetails {
public:
    RftDetails();
    virtual ~RftDetails();
    RftDetails(const RftDetails&) = delete;
    RftDetails& operator=(const RftDetails&) = delete;

    // The user texts of XY frame 1 (generated titles and saved annotations
    // left out); grid-coordinate texts keep their X in the macro command.
    int captureTexts(bool resetPositions);
    // The filled rectangles of XY frame 1 become the bands (redrawn).
    int captureBands();
    // Copies of the texts in the current frame, moved inside the X range.
    void createTexts() const;
    // Copies of the bands across three X ranges, drawn first, unclipped.
    void createBands() const;
    // Deletes the band rectangles of XY frame 1 and draws the bands again.
    void refreshBands();
    // Band n (1-based; 0 new) from depth a to b with a fill colour; nothing
    // when a and b are within 5e-6.
    void setBand(int n, double a, double b, int color);
    // Band n's lower edge, upper edge and colour; n = 0 gives the defaults
    // of a new band (the last upper end, 9.99e99, the last colour).
    void getBand(int n, double& start, double& end, int& color) const;
    // The bands left.
    int deleteBand(int index);
    int addBands(const std::vector<const StoredGeometry*>& geometries);
    int copyBands(std::vector<std::unique_ptr<StoredGeometry>>& bands) const;
    int getBandCount() const { return static_cast<int>(m_bands.size()); }
    int getTextCount() const { return static_cast<int>(m_texts.size()); }
    StoredGeometry& getBandAt(int index) { return *m_bands.at(static_cast<std::size_t>(index)); }
    const StoredText& getTextAt(int index) const { return *m_texts.at(static_cast<std::size_t>(index)); }
    void normalizeBands();
    void clear();

    // The "Details" element: its texts ("Text") and bands ("Geometry").
    void writeXML(FileAbstract& file) const;
    // Called just after the opening tag; "XML error on line %d" and false on
    // a nesting error.
    bool readXML(XMLFile& file);

private:
    std::vector<std::unique_ptr<StoredText>> m_texts;
    std::vector<std::unique_ptr<StoredGeometry>> m_bands;
    double m_nextBandStart = 0.0;
    int m_lastBandColor = 2;
};

} // namespace vantrexzq
