#include <zqcorebase/WellPath.h>

#include <cmath>

namespace vantrexzq {

std::vector<double> computeWellPathDistances(const std::vector<std::array<double, 3>>& points)
{
    std::vector<double> distances;
    distances.reserve(points.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const auto& a = points[i - 1];
            const auto& b = points[i];
            sum += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
        }
        distances.push_back(sum);
    }
    return distances;
}

std::string wellPathAxisLabel(int kind)
{
    return kind == 1 ? "Vertical Depth" : "Well Path Distance";
}

} // namespace vantrexzq
