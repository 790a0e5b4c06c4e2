// One stored style value and the map of values of one object.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <set>
#include <string>

namespace vx {

struct StyleDatum {
    enum class Kind { None, Int, Double, Text, Set };
    Kind kind = Kind::None;
    LgIndex_t i = 0;
    double d = 0.0;
    std::string s;
    std::set<LgIndex_t> set;

    static StyleDatum ofInt(LgIndex_t v)
    {
        StyleDatum x;
        x.kind = Kind::Int;
        x.i = v;
        return x;
    }
    static StyleDatum ofDouble(double v)
    {
        StyleDatum x;
        x.kind = Kind::Double;
        x.d = v;
        return x;
    }
    static StyleDatum ofText(const std::string &v)
    {
        StyleDatum x;
        x.kind = Kind::Text;
        x.s = v;
        return x;
    }
    static StyleDatum ofSet(const std::set<LgIndex_t> &v)
    {
        StyleDatum x;
        x.kind = Kind::Set;
        x.set = v;
        return x;
    }
    bool isNumber() const { return kind == Kind::Int || kind == Kind::Double; }
    double number() const { return kind == Kind::Int ? static_cast<double>(i) : d; }
    bool operator==(const StyleDatum &o) const
    {
        if (kind != o.kind)
            return false;
        switch (kind) {
        case Kind::Int:
            return i == o.i;
        case Kind::Double:
            return d == o.d;
        case Kind::Text:
            return s == o.s;
        case Kind::Set:
            return set == o.set;
        default:
            return true;
        }
    }
    bool operator!=(const StyleDatum &o) const { return !(*this == o); }
};

// Values of one object (the engine, a page, a frame), by storage key: the
// path names joined by '/', then "#offset" for each object offset.
using StyleBag = std::map<std::string, StyleDatum>;

} // namespace vx
