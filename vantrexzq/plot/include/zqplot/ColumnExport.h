#pragma once
// The data of a histogram or cross plot written as columns of a CSV file:
// a header line of the column names, then one line per row with each
// column's value at full single precision (the shortest text that reads
// back as the same float). A name holding a comma, a quote or a line break
// is quoted. Lines end with a line feed.

#include <zqplot/zqplot_export.h>

#include <ostream>
#include <string>
#include <vector>

namespace vantrexzq {

// Header and rows to the stream; false (rows written so far stay) when a
// column is shorter than the first or the stream fails.
ZQPLOT_EXPORT bool writeColumnsCsv(const std::vector<std::string>& names,
                                   const std::vector<std::vector<float>>& columns, std::ostream& out,
                                   std::string* error = nullptr);

// Writes the file (a new file renamed into place when complete) while the
// engine shows its please-wait state; false with the error text set when it
// could not be written, the old file then unchanged.
ZQPLOT_EXPORT bool exportColumnsCsv(const std::string& path, int unused, const std::vector<std::string>& names,
                                    const std::vector<std::vector<float>>& columns, std::string& error);

} // namespace vantrexzq
