// Reads a grid cache file straight from its bytes, independently of the
// grid's own reader: the header fields the tests need and every section's
// names, counts, nodes and cells.
#pragma once

#include "GridFileSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace gridtest {

struct DecodedCell {
    std::int32_t i, j, k;
    std::array<std::int32_t, 8> nodes;
    std::int32_t type, flags;
};

struct DecodedSection {
    std::string name, parentName;
    std::array<std::int32_t, 12> counts{};
    std::vector<std::array<float, 3>> nodes;
    std::vector<DecodedCell> cells;

    // Corner c of the cell at (i, j, k); fails the test when absent.
    std::array<float, 3> corner(std::int32_t i, std::int32_t j, std::int32_t k, int c) const
    {
        for (const DecodedCell& cell : cells)
            if (cell.i == i && cell.j == j && cell.k == k)
                return nodes.at(static_cast<std::size_t>(cell.nodes[c] - 1));
        ADD_FAILURE() << "no cell " << i << " " << j << " " << k;
        return {0, 0, 0};
    }
    const DecodedCell* cell(std::int32_t i, std::int32_t j, std::int32_t k) const
    {
        for (const DecodedCell& c : cells)
            if (c.i == i && c.j == j && c.k == k)
                return &c;
        return nullptr;
    }
};

struct DecodedCache {
    bool bigEndian = false;
    std::int32_t version = 0, kind = 0, mergeMode = 0, radial = 0, dual = 0, gridCount = 0;
    std::string selection;
    std::vector<DecodedSection> sections;
};

class ByteReader {
public:
    ByteReader(const std::string& bytes, bool big) : m_bytes(bytes), m_big(big) {}
    std::int32_t i32()
    {
        std::uint8_t b[4];
        take(b, 4);
        std::uint32_t v = m_big ? (std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3])
                                : (std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0]);
        return static_cast<std::int32_t>(v);
    }
    float f32()
    {
        const std::int32_t bits = i32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string text(std::size_t n)
    {
        std::string t(n, '\0');
        take(t.data(), n);
        return t;
    }
    bool ok() const { return m_ok; }

private:
    void take(void* out, std::size_t n)
    {
        if (m_at + n > m_bytes.size() || n == 0) {
            m_ok = m_ok && n == 0;
            if (n)
                std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, m_bytes.data() + m_at, n);
        m_at += n;
    }
    const std::string& m_bytes;
    bool m_big;
    std::size_t m_at = 0;
    bool m_ok = true;
};

inline DecodedCache decodeCache(const std::string& path)
{
    const std::string bytes = readBytes(path);
    DecodedCache cache;
    {
        ByteReader probe(bytes, false);
        const std::int32_t v = probe.i32();
        cache.bigEndian = !(v == 2715 || v == 2718 || v == 2741);
    }
    ByteReader r(bytes, cache.bigEndian);
    cache.version = r.i32();
    cache.kind = r.i32();
    cache.mergeMode = r.i32();
    cache.radial = r.i32();
    cache.dual = r.i32();
    cache.selection = r.text(64).c_str();
    r.i32();
    r.f32();
    cache.gridCount = r.i32();
    for (int g = 0; g < cache.gridCount && r.ok(); ++g) {
        DecodedSection s;
        s.name = r.text(static_cast<std::size_t>(r.i32()));
        s.parentName = r.text(static_cast<std::size_t>(r.i32()));
        for (auto& c : s.counts)
            c = r.i32();
        for (int n = 0; n < s.counts[11] && r.ok(); ++n)
            s.nodes.push_back({r.f32(), r.f32(), r.f32()});
        for (int n = 0; n < s.counts[3] && r.ok(); ++n) {
            DecodedCell c;
            c.i = r.i32();
            c.j = r.i32();
            c.k = r.i32();
            for (auto& node : c.nodes)
                node = r.i32();
            c.type = r.i32();
            c.flags = r.i32();
            s.cells.push_back(c);
        }
        cache.sections.push_back(s);
    }
    EXPECT_TRUE(r.ok()) << path << " ends early";
    return cache;
}

} // namespace gridtest
