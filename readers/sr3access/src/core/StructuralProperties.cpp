#include <sr3access/core/StructuralProperties.h>

#include <cmath>

namespace SR3Core {

namespace {

struct Vec {
    double x, y, z;
};

Vec operator-(const Vec& a, const Vec& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator+(const Vec& a, const Vec& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

const std::vector<DerivedGridProperty>& derivedGridPropertyTable()
{
    static const std::vector<DerivedGridProperty> table = {
        {"GRIDTOP", "Grid Top"},
        {"GRIDBOTTOM", "Grid Bottom"},
        {"PAYDEPTH", "Grid Paydepth"},
        {"GRIDTHICKNESS", "Grid Thickness"},
        {"GRIDCENTROIDX", "Grid Centroid X"},
        {"GRIDCENTROIDY", "Grid Centroid Y"},
        {"GRIDBLOCKVOLUME", "Gross Block Volume"},
    };
    return table;
}

double hexahedronVolume(const std::array<const double*, 8>& corners)
{
    Vec p[8];
    for (size_t i = 0; i < 8; ++i)
        p[i] = {corners[i][0], corners[i][1], corners[i][2]};
    const Vec a = p[7] - p[0];
    const Vec b = (p[5] - p[0]) + (p[6] - p[3]);
    const Vec c = p[6] - p[4];
    const Vec d = (p[7] - p[0]) + (p[6] - p[1]);
    const Vec e = p[6] - p[3];
    const Vec f = p[2] - p[0];
    const Vec g = p[6] - p[1];
    const Vec h = p[5] - p[0];
    const Vec k = (p[6] - p[4]) + (p[2] - p[0]);
    return (std::fabs(dot(a, cross(b, c))) + std::fabs(dot(d, cross(e, f))) + std::fabs(dot(g, cross(h, k)))) / 12.0;
}

std::array<std::vector<float>, structuralPropertyCount>
computeStructuralProperties(uint64_t cellCount, const uint32_t* octets, uint64_t nodeCount, const double* nodes)
{
    std::array<std::vector<float>, structuralPropertyCount> values;
    for (std::vector<float>& v : values)
        v.assign(cellCount, 0.0f);
    float* top = values[0].data();
    float* bottom = values[1].data();
    float* mid = values[2].data();
    float* thickness = values[3].data();
    float* centroidX = values[4].data();
    float* centroidY = values[5].data();
    float* volume = values[6].data();
    for (uint64_t cell = 0; cell < cellCount; ++cell) {
        std::array<const double*, 8> p;
        bool inside = true;
        for (size_t c = 0; c < 8; ++c) {
            const uint32_t node = octets[8 * cell + c];
            inside = inside && node < nodeCount;
            p[c] = inside ? nodes + 3 * static_cast<uint64_t>(node) : nullptr;
        }
        if (!inside)
            continue;
        double sumTop = 0, sumBottom = 0, sumX = 0, sumY = 0;
        for (size_t c = 0; c < 8; ++c) {
            sumX += p[c][0];
            sumY += p[c][1];
            (c < 4 ? sumTop : sumBottom) += p[c][2];
        }
        const float t = static_cast<float>(sumTop) * 0.25f;
        const float b = static_cast<float>(sumBottom) * 0.25f;
        top[cell] = t;
        bottom[cell] = b;
        mid[cell] = (t + b) * 0.5f;
        thickness[cell] = std::fabs(b - t);
        centroidX[cell] = static_cast<float>(sumX) * 0.125f;
        centroidY[cell] = static_cast<float>(sumY) * 0.125f;
        volume[cell] = static_cast<float>(hexahedronVolume(p));
    }
    return values;
}

} // namespace SR3Core
