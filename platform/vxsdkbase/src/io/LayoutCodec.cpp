#include "io/LayoutCodec.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vx {
namespace layout {
namespace {

// Whole numbers up to this size are exact as JSON numbers (doubles).
constexpr double kExactLimit = 9007199254740992.0; // 2^53

bool parseWhole(const std::string &text, LgIndex_t &out)
{
    if (text.empty() || text.size() > 20)
        return false;
    size_t k = text[0] == '-' ? 1 : 0;
    if (k == text.size())
        return false;
    for (size_t i = k; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0')
        return false;
    out = v;
    return true;
}

QJsonValue datumValue(const StyleDatum &d)
{
    QJsonObject o;
    switch (d.kind) {
    case StyleDatum::Kind::Int:
        o["i"] = integerValue(d.i);
        break;
    case StyleDatum::Kind::Double:
        o["d"] = numberValue(d.d);
        break;
    case StyleDatum::Kind::Text:
        o["s"] = qs(d.s);
        break;
    case StyleDatum::Kind::Set: {
        QJsonArray members;
        for (LgIndex_t m : d.set)
            members.append(integerValue(m));
        o["set"] = members;
        break;
    }
    default:
        break;
    }
    return o;
}

QJsonArray pointValue(const Point3 &p)
{
    return QJsonArray{numberValue(p.x), numberValue(p.y), numberValue(p.z)};
}

bool readPoint(const QJsonValue &value, Point3 &p)
{
    if (!value.isArray() || value.toArray().size() != 3)
        return false;
    const QJsonArray a = value.toArray();
    return readNumber(a[0], p.x) && readNumber(a[1], p.y) && readNumber(a[2], p.z) && std::isfinite(p.x) &&
           std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

bool isLayoutGlobalKey(const std::string &key)
{
    static const char *const groups[] = {"GlobalPaper", "GlobalLinking", "GlobalColorMap", "BasicColor"};
    const std::string group = key.substr(0, key.find_first_of("/#"));
    for (const char *g : groups)
        if (group == g)
            return true;
    return false;
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string str(const QString &text)
{
    return text.toStdString();
}

QJsonValue numberValue(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return value;
}

QJsonValue integerValue(LgIndex_t value)
{
    if (std::fabs(static_cast<double>(value)) <= kExactLimit)
        return static_cast<double>(value);
    return qs(std::to_string(value));
}

bool readNumber(const QJsonValue &value, double &out)
{
    if (value.isDouble()) {
        out = value.toDouble();
        return true;
    }
    if (!value.isString())
        return false;
    const QString s = value.toString();
    if (s == QLatin1String("nan"))
        out = std::numeric_limits<double>::quiet_NaN();
    else if (s == QLatin1String("inf"))
        out = std::numeric_limits<double>::infinity();
    else if (s == QLatin1String("-inf"))
        out = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

bool readInteger(const QJsonValue &value, LgIndex_t &out)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > kExactLimit)
            return false;
        out = static_cast<LgIndex_t>(d);
        return true;
    }
    return value.isString() && parseWhole(str(value.toString()), out);
}

QJsonObject bagObject(const StyleBag &bag)
{
    QJsonObject o;
    for (const auto &entry : bag)
        if (entry.second.kind != StyleDatum::Kind::None)
            o[qs(entry.first)] = datumValue(entry.second);
    return o;
}

QJsonArray auxArray(const AuxData_s &aux)
{
    QJsonArray items;
    for (const auto &item : aux.items) {
        QJsonObject o;
        o["name"] = qs(item.first);
        o["value"] = qs(item.second.value);
        o["type"] = static_cast<int>(item.second.type);
        o["retain"] = item.second.retain;
        items.append(o);
    }
    return items;
}

QJsonObject textObject(const Text &t)
{
    QJsonObject o;
    o["text"] = qs(t.text);
    o["coordSys"] = static_cast<int>(t.coordSys);
    o["x"] = numberValue(t.x);
    o["y"] = numberValue(t.y);
    o["z"] = numberValue(t.z);
    o["is3D"] = t.is3D;
    o["sizeUnits"] = static_cast<int>(t.sizeUnits);
    o["height"] = numberValue(t.height);
    o["font"] = static_cast<int>(t.font);
    o["color"] = t.color;
    o["angle"] = numberValue(t.angle);
    o["anchor"] = static_cast<int>(t.anchor);
    o["lineSpacing"] = numberValue(t.lineSpacing);
    o["boxType"] = static_cast<int>(t.boxType);
    o["boxMargin"] = numberValue(t.boxMargin);
    o["boxColor"] = t.boxColor;
    o["boxFillColor"] = t.boxFillColor;
    o["boxLineThickness"] = numberValue(t.boxLineThickness);
    o["macroCommand"] = qs(t.macroCommand);
    o["attached"] = t.attached;
    o["zoneOrMap"] = t.zoneOrMap;
    o["scope"] = t.scope;
    o["clipping"] = t.clipping;
    return o;
}

QJsonObject geomObject(const Geom &g)
{
    QJsonObject o;
    o["type"] = static_cast<int>(g.type);
    o["coordSys"] = static_cast<int>(g.coordSys);
    o["anchor"] = pointValue(g.anchor);
    o["width"] = numberValue(g.width);
    o["height"] = numberValue(g.height);
    o["ellipsePoints"] = g.ellipsePoints;
    QJsonArray points;
    for (const auto &p : g.points)
        points.append(pointValue(p));
    o["points"] = points;
    o["color"] = g.color;
    o["fillColor"] = g.fillColor;
    o["isFilled"] = g.isFilled;
    o["linePattern"] = static_cast<int>(g.linePattern);
    o["patternLength"] = numberValue(g.patternLength);
    o["lineThickness"] = numberValue(g.lineThickness);
    o["macroCommand"] = qs(g.macroCommand);
    o["imageFile"] = qs(g.imageFile);
    o["resizeFilter"] = g.resizeFilter;
    o["keepAspectRatio"] = g.keepAspectRatio;
    o["imageAspect"] = numberValue(g.imageAspect);
    o["scope"] = g.scope;
    o["clipping"] = g.clipping;
    o["drawOrder"] = g.drawOrder;
    return o;
}

// ---- reading ----------------------------------------------------------------

Fields::Fields(const QJsonObject &object, std::string where) : object_(object), where_(std::move(where))
{
}

std::string Fields::at(const char *key) const
{
    return where_ + "." + key;
}

bool Fields::fail(const std::string &key, const std::string &what)
{
    if (error_.empty())
        error_ = where_ + "." + key + " " + what;
    return false;
}

bool Fields::require(const char *key)
{
    return object_.contains(QLatin1String(key)) || fail(key, "is missing");
}

bool Fields::number(const char *key, double &out)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    return readNumber(v, out) || fail(key, "is not a number");
}

bool Fields::finite(const char *key, double &out)
{
    double v = out;
    if (!number(key, v))
        return false;
    if (!std::isfinite(v))
        return fail(key, "is not a finite number");
    out = v;
    return true;
}

bool Fields::integer(const char *key, LgIndex_t &out, LgIndex_t lo, LgIndex_t hi)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    LgIndex_t n = 0;
    if (!readInteger(v, n))
        return fail(key, "is not a whole number");
    if (n < lo || n > hi)
        return fail(key, "is " + std::to_string(n) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi));
    out = n;
    return true;
}

bool Fields::boolean(const char *key, bool &out)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isBool())
        return fail(key, "is not true or false");
    out = v.toBool();
    return true;
}

bool Fields::text(const char *key, std::string &out)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isString())
        return fail(key, "is not a text");
    out = str(v.toString());
    return true;
}

bool Fields::array(const char *key, QJsonArray &out)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isArray())
        return fail(key, "is not a list");
    out = v.toArray();
    return true;
}

bool Fields::object(const char *key, QJsonObject &out)
{
    const QJsonValue v = object_.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(key, "is not an object");
    out = v.toObject();
    return true;
}

bool readBag(const QJsonObject &object, const std::string &where, StyleBag &bag, std::string &error)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = str(it.key());
        const std::string place = where + "[\"" + key + "\"]";
        if (key.empty() || !it.value().isObject() || it.value().toObject().size() != 1) {
            error = place + " is not a style value";
            return false;
        }
        const QJsonObject v = it.value().toObject();
        StyleDatum d;
        if (v.contains(QLatin1String("i"))) {
            d.kind = StyleDatum::Kind::Int;
            if (!readInteger(v.value(QLatin1String("i")), d.i)) {
                error = place + " is not a whole number";
                return false;
            }
        } else if (v.contains(QLatin1String("d"))) {
            d.kind = StyleDatum::Kind::Double;
            if (!readNumber(v.value(QLatin1String("d")), d.d)) {
                error = place + " is not a number";
                return false;
            }
        } else if (v.contains(QLatin1String("s"))) {
            d.kind = StyleDatum::Kind::Text;
            if (!v.value(QLatin1String("s")).isString()) {
                error = place + " is not a text";
                return false;
            }
            d.s = str(v.value(QLatin1String("s")).toString());
        } else if (v.contains(QLatin1String("set"))) {
            d.kind = StyleDatum::Kind::Set;
            const QJsonValue members = v.value(QLatin1String("set"));
            if (!members.isArray()) {
                error = place + " is not a set";
                return false;
            }
            for (const QJsonValue &m : members.toArray()) {
                LgIndex_t n = 0;
                if (!readInteger(m, n)) {
                    error = place + " holds a set member that is not a whole number";
                    return false;
                }
                d.set.insert(n);
            }
        } else {
            error = place + " is not a style value";
            return false;
        }
        bag[key] = d;
    }
    return true;
}

bool readAux(const QJsonArray &array, const std::string &where, AuxItems &items, std::string &error)
{
    for (int k = 0; k < array.size(); ++k) {
        const std::string place = where + "[" + std::to_string(k) + "]";
        if (!array[k].isObject()) {
            error = place + " is not an auxiliary-data item";
            return false;
        }
        const QJsonObject o = array[k].toObject();
        Fields f(o, place);
        std::string name;
        AuxData_s::Item item;
        if (!f.require("name") || !f.text("name", name) || !f.text("value", item.value) ||
            !f.integerAs("type", item.type, AuxDataType_String, AuxDataType_String) ||
            !f.boolean("retain", item.retain)) {
            error = f.error();
            return false;
        }
        if (name.empty()) {
            error = place + ".name is empty";
            return false;
        }
        items.emplace_back(name, item);
    }
    return true;
}

bool readText(const QJsonObject &o, const std::string &where, Text &t, std::string &error)
{
    Fields f(o, where);
    constexpr LgIndex_t kInt32 = 2147483647;
    const bool ok = f.text("text", t.text) && f.integerAs("coordSys", t.coordSys, CoordSys_Grid, CoordSys_Screen) &&
                    f.finite("x", t.x) && f.finite("y", t.y) && f.finite("z", t.z) && f.boolean("is3D", t.is3D) &&
                    f.integerAs("sizeUnits", t.sizeUnits, Units_Grid, Units_Point) && f.finite("height", t.height) &&
                    f.integerAs("font", t.font, Font_Helvetica, Font_CourierBold) &&
                    f.integerAs("color", t.color, -kInt32, kInt32) && f.finite("angle", t.angle) &&
                    f.integerAs("anchor", t.anchor, TextAnchor_Left, TextAnchor_HeadRight) &&
                    f.finite("lineSpacing", t.lineSpacing) &&
                    f.integerAs("boxType", t.boxType, TextBox_None, TextBox_Hollow) &&
                    f.finite("boxMargin", t.boxMargin) && f.integerAs("boxColor", t.boxColor, -kInt32, kInt32) &&
                    f.integerAs("boxFillColor", t.boxFillColor, -kInt32, kInt32) &&
                    f.finite("boxLineThickness", t.boxLineThickness) && f.text("macroCommand", t.macroCommand) &&
                    f.boolean("attached", t.attached) && f.integerAs("zoneOrMap", t.zoneOrMap, 0, kInt32) &&
                    f.integerAs("scope", t.scope, 0, 1) && f.integerAs("clipping", t.clipping, 0, 1);
    if (!ok)
        error = f.error();
    return ok;
}

bool readGeom(const QJsonObject &o, const std::string &where, Geom &g, std::string &error)
{
    Fields f(o, where);
    constexpr LgIndex_t kInt32 = 2147483647;
    QJsonArray points;
    bool ok = f.integerAs("type", g.type, GeomType_LineSegs, GeomType_Image) &&
              f.integerAs("coordSys", g.coordSys, CoordSys_Grid, CoordSys_Screen) && f.finite("width", g.width) &&
              f.finite("height", g.height) && f.integerAs("ellipsePoints", g.ellipsePoints, 3, 100000) &&
              f.array("points", points) && f.integerAs("color", g.color, -kInt32, kInt32) &&
              f.integerAs("fillColor", g.fillColor, -kInt32, kInt32) && f.boolean("isFilled", g.isFilled) &&
              f.integerAs("linePattern", g.linePattern, LinePattern_Solid, LinePattern_DashDotDot) &&
              f.finite("patternLength", g.patternLength) && f.finite("lineThickness", g.lineThickness) &&
              f.text("macroCommand", g.macroCommand) && f.text("imageFile", g.imageFile) &&
              f.integerAs("resizeFilter", g.resizeFilter, 0, kInt32) &&
              f.boolean("keepAspectRatio", g.keepAspectRatio) && f.finite("imageAspect", g.imageAspect) &&
              f.integerAs("scope", g.scope, 0, 1) && f.integerAs("clipping", g.clipping, 0, 1) &&
              f.integerAs("drawOrder", g.drawOrder, 0, 1);
    if (!ok) {
        error = f.error();
        return false;
    }
    if (o.contains(QLatin1String("anchor")) && !readPoint(o.value(QLatin1String("anchor")), g.anchor)) {
        error = f.at("anchor") + " is not a point";
        return false;
    }
    g.points.clear();
    for (int k = 0; k < points.size(); ++k) {
        Point3 p;
        if (!readPoint(points[k], p)) {
            error = f.at("points") + "[" + std::to_string(k) + "] is not a point";
            return false;
        }
        g.points.push_back(p);
    }
    return true;
}

} // namespace layout
} // namespace vx
