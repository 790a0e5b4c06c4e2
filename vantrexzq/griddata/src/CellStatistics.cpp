#include <zqgriddata/CellStatistics.h>

#include <zqcorebase/FileAbstract.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace vantrexzq {

namespace {

constexpr double kSmallestNormalFloat = 1.1754943508222875e-38;

} // namespace

void StatisticsRow::take(double value)
{
    ++count;
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
    sum += value;
}

void StatisticsRow::take(double value, double volume)
{
    take(value);
    volumeSum += volume;
    const double product = value * volume;
    productSum += product;
    productMinimum = std::min(productMinimum, product);
    productMaximum = std::max(productMaximum, product);
}

std::vector<std::string> StatisticsRow::toTexts(const std::string& label, bool withVolume) const
{
    std::vector<std::string> row{label, std::to_string(count), statisticsNumber(sum)};
    const bool empty = count < 1;
    const auto figures = [&](double low, double high, double total) {
        if (empty) {
            row.insert(row.end(), {"---", "---", "###"});
            return;
        }
        row.insert(row.end(), {statisticsNumber(low), statisticsNumber(high), statisticsNumber(total / count)});
    };
    figures(minimum, maximum, sum);
    if (withVolume) {
        row.push_back(volumeSum > 0.0 ? statisticsNumber(productSum / volumeSum) : "###");
        row.push_back(statisticsNumber(productSum));
        row.push_back(statisticsNumber(volumeSum));
        figures(productMinimum, productMaximum, productSum);
    }
    return row;
}

std::vector<std::string> statisticsHeader(const std::string& labelHeading, bool withVolume)
{
    std::vector<std::string> header{labelHeading, "# Cells", "Sum", "Min", "Max", "Avg"};
    if (withVolume)
        header.insert(header.end(),
                      {"Weighted Avg", "Product Sum", "Volume Sum", "Product Min", "Product Max", "Product Avg"});
    return header;
}

std::string statisticsNumber(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

int niceBinBounds(double minimum, double maximum, int count, std::vector<double>& bounds)
{
    bounds.clear();
    const double range = maximum - minimum;
    if (range <= kSmallestNormalFloat) {
        bounds.push_back(minimum);
        return 0;
    }
    // One bin asks for a single step over the range.
    const int intervals = std::max(count - 1, 1);
    int power = static_cast<int>(std::floor(std::log10(range / intervals)));
    const double unit = std::pow(10.0, power);
    double step = 10.0 * unit;
    int adjust = 1;
    const std::pair<double, int> factors[] = {{1.0, 0}, {2.0, 0}, {2.5, -1}, {4.0, 0}, {5.0, 0}, {7.5, -1}};
    for (const auto& [factor, shift] : factors)
        if (range <= unit * factor * count) {
            step = unit * factor;
            adjust = shift;
            break;
        }
    double bound = std::ceil(minimum / step) * step;
    if (bound < minimum)
        bound += step;
    for (; bound <= maximum && bounds.size() < 10000; bound += step)
        bounds.push_back(bound);
    return power + adjust;
}

std::string binRangeLabel(const std::vector<double>& bounds, int index, const std::string& name)
{
    char text[256];
    const int last = static_cast<int>(bounds.size());
    if (last == 0 || index < 0 || index > last)
        return std::string();
    if (index == 0)
        std::snprintf(text, sizeof text, "%s <= %g", name.c_str(), bounds[0]);
    else if (index == last)
        std::snprintf(text, sizeof text, " %g < %s ", bounds[std::size_t(last - 1)], name.c_str());
    else
        std::snprintf(text, sizeof text, "%g < %s <= %g", bounds[std::size_t(index - 1)], name.c_str(),
                      bounds[std::size_t(index)]);
    return text;
}

bool writeCsvTable(const std::string& path, const std::string& title, const TextTable& table)
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return false;
    std::string text;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c)
            text += (c ? "," : "") + table[r][c];
        if (r == 0 && !title.empty())
            text += "," + title;
        text += "\n";
    }
    return writeFileString(text, file) == text.size() && file.commit();
}

} // namespace vantrexzq
