#pragma once
// How compared XY data sets are drawn: differences against the active data
// set, style sets, and the legend label of a compared data set with its
// one-line text form ("1;1;1;1;0").

#include <zqxy/zqxy_export.h>

#include <memory>
#include <string>

namespace vantrexzq {

class ZQXY_EXPORT CompareLegendFormat {
public:
    // The data-set part of a legend entry: empty without the file name; the
    // base name (without its extension unless includeFileExt) for format 1;
    // for format 0 the display name, cut at its last "." only when it has
    // the base name's extension and includeFileExt is off.
    std::string makeDataSetLabel(const std::string& baseName, const std::string& displayName) const;
    // "1;<var>;<file>;<ext>;<format>".
    std::string toString() const;
    // False (nothing changed) for a version below 1, fewer than five parts
    // or a format above 1.
    bool fromString(const std::string& text);
    // Presets 1 (name only), 2 (base name), 3 (no file name); others ignored.
    void setLegendStyle(int style);

    bool getIncludeVarName() const { return includeVarName; }
    void setIncludeVarName(bool on) { includeVarName = on; }
    bool getIncludeFileName() const { return includeFileName; }
    void setIncludeFileName(bool on) { includeFileName = on; }
    bool getIncludeFileExt() const { return includeFileExt; }
    void setIncludeFileExt(bool on) { includeFileExt = on; }
    int getFileNameFormat() const { return fileNameFormat; }
    void setFileNameFormat(int format) { fileNameFormat = format; }

private:
    bool includeVarName = true;
    bool includeFileName = true;
    bool includeFileExt = true;
    int fileNameFormat = 0;
};

class ZQXY_EXPORT XYDataSetCompareOptions {
public:
    XYDataSetCompareOptions();
    virtual ~XYDataSetCompareOptions();
    XYDataSetCompareOptions(const XYDataSetCompareOptions&) = delete;
    XYDataSetCompareOptions& operator=(const XYDataSetCompareOptions&) = delete;

    bool getDelta() const { return delta; }
    void setDelta(bool on) { delta = on; }
    void clearDelta() { delta = false; }
    bool getShowReference() const { return showReference; }
    void setShowReference(bool on) { showReference = on; }
    int getStyleSet() const { return styleSet; }
    void setStyleSet(int set) { styleSet = set; }
    int getDeltaType() const { return deltaType; }
    // Types 1 and 2 are kept; a type above 2 sets normalize with type 1.
    void setDeltaType(int type);
    bool getNormalize() const { return normalize; }
    void setNormalize(bool on) { normalize = on; }
    bool getDeltaMagnitude() const { return deltaMagnitude; }
    void setDeltaMagnitude(bool on) { deltaMagnitude = on; }
    std::unique_ptr<CompareLegendFormat>& getLegendFormatField() { return legendFormat; }
    CompareLegendFormat& legend() { return *legendFormat; }
    const CompareLegendFormat& legend() const { return *legendFormat; }

    // index + 1; above 100 it becomes 2 for style set 1 (cycle), else 100.
    void nextStyleIndex(int& index) const;
    // The macro value word of a style set: "CYCLE" (1), "REPEAT" (2).
    static std::string styleSetValueWord(int styleSet);

    std::string makeDataSetLabel(const std::string& baseName, const std::string& displayName) const
    {
        return legendFormat->makeDataSetLabel(baseName, displayName);
    }
    std::string legendToString() const { return legendFormat->toString(); }
    bool legendFromString(const std::string& text) { return legendFormat->fromString(text); }

private:
    bool delta = false;
    bool showReference = false;
    int styleSet = 1;
    int deltaType = 1;
    bool normalize = false;
    bool deltaMagnitude = false;
    std::unique_ptr<CompareLegendFormat> legendFormat;
};

} // namespace vantrexzq
