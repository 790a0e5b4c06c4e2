// The JSON forms of the layout file's parts (io/LayoutFile.h): numbers, style
// values, auxiliary data, texts and geometries, both ways. Readers take
// what they find and fail, with the place named in the error, on a value of
// the wrong kind or outside its range; missing members keep their defaults.
#pragma once

#include "model/Annotations.h"
#include "model/AuxData.h"
#include "style/StyleDatum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <string>
#include <utility>
#include <vector>

namespace vx {
namespace layout {

constexpr const char *kFormat = "Vantrex ZQ engine layout";
constexpr int kVersion = 1;

// Engine-wide style groups that belong to a layout (the paper sizes, linking
// and colours); the other engine-wide settings stay with the engine.
bool isLayoutGlobalKey(const std::string &key);

QString qs(const std::string &text);
std::string str(const QString &text);

QJsonValue numberValue(double value);
QJsonValue integerValue(LgIndex_t value);
bool readNumber(const QJsonValue &value, double &out);
bool readInteger(const QJsonValue &value, LgIndex_t &out);

QJsonObject bagObject(const StyleBag &bag);
QJsonArray auxArray(const AuxData_s &aux);
QJsonObject textObject(const Text &text);
QJsonObject geomObject(const Geom &geom);

using AuxItems = std::vector<std::pair<std::string, AuxData_s::Item>>;

// The members of one JSON object, read with the object's place in the file
// for the error texts. Each read answers false, with error() set, when the
// member is there but not of the kind asked for; a missing member leaves the
// target alone (require() asks for it).
class Fields {
public:
    Fields(const QJsonObject &object, std::string where);

    bool require(const char *key);
    bool number(const char *key, double &out);
    bool finite(const char *key, double &out);
    bool integer(const char *key, LgIndex_t &out, LgIndex_t lo, LgIndex_t hi);
    template <typename T>
    bool integerAs(const char *key, T &out, LgIndex_t lo, LgIndex_t hi)
    {
        LgIndex_t v = static_cast<LgIndex_t>(out);
        if (!integer(key, v, lo, hi))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    bool boolean(const char *key, bool &out);
    bool text(const char *key, std::string &out);
    bool array(const char *key, QJsonArray &out);
    bool object(const char *key, QJsonObject &out);

    std::string at(const char *key) const;
    const std::string &where() const { return where_; }
    const std::string &error() const { return error_; }
    bool fail(const std::string &key, const std::string &what);

private:
    const QJsonObject &object_;
    std::string where_;
    std::string error_;
};

bool readBag(const QJsonObject &object, const std::string &where, StyleBag &bag, std::string &error);
bool readAux(const QJsonArray &array, const std::string &where, AuxItems &items, std::string &error);
bool readText(const QJsonObject &object, const std::string &where, Text &text, std::string &error);
bool readGeom(const QJsonObject &object, const std::string &where, Geom &geom, std::string &error);

} // namespace layout
} // namespace vx
