#pragma once
// The tables of the grid integration: the accumulator of one row (count,
// minimum, maximum, sum and the volume-weighted figures), its header and
// text row, the bin bounds and bin labels, and the CSV writer of a table.

#include <zqgriddata/zqgriddata_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

using TextTable = std::vector<std::vector<std::string>>;

struct ZQGRIDDATA_EXPORT StatisticsRow {
    int count = 0;
    double minimum = 9.99e99;
    double maximum = -9.99e99;
    double sum = 0.0;
    double volumeSum = 0.0;
    double productSum = 0.0;
    double productMinimum = 9.99e99;
    double productMaximum = -9.99e99;

    void take(double value);
    void take(double value, double volume);
    // The label, the count and the figures ("---", "---", "###" for minimum,
    // maximum and average without values; "###" as the weighted average
    // without a positive volume sum).
    std::vector<std::string> toTexts(const std::string& label, bool withVolume) const;
};

// The header row with the label column's heading.
ZQGRIDDATA_EXPORT std::vector<std::string> statisticsHeader(const std::string& labelHeading, bool withVolume);

// A value as a default output stream writes it (six significant digits).
ZQGRIDDATA_EXPORT std::string statisticsNumber(double value);

// Bounds of about count bins over minimum..maximum on a round step (the
// first a multiple of the step not below the minimum, then by the step up
// to the maximum); [minimum] for an empty range. The power of ten of the
// step.
ZQGRIDDATA_EXPORT int niceBinBounds(double minimum, double maximum, int count, std::vector<double>& bounds);

// The label of bin index over the bounds: "name <= b0", "b(i-1) < name <=
// bi", " bLast < name " (at most 255 characters).
ZQGRIDDATA_EXPORT std::string binRangeLabel(const std::vector<double>& bounds, int index, const std::string& name);

// The rows joined by commas, the title after the header row; the file is
// replaced only when complete. False when it cannot be written.
ZQGRIDDATA_EXPORT bool writeCsvTable(const std::string& path, const std::string& title, const TextTable& table);

} // namespace vantrexzq
