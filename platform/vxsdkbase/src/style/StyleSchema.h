// The style schema: each known style path with its value type, default,
// allowed values and scope. Paths not in the schema are stored leniently
// with the type of the value written and reported once (unknownStylePaths).
#pragma once

#include <string>
#include <vector>

namespace vx {

// The default 3D view angles (degrees): the defaults of "ThreeDView"
// "PSIAngle", "ThetaAngle" and "AlphaAngle".
constexpr double kDefaultPsi = 60.0;
constexpr double kDefaultTheta = 30.0;
constexpr double kDefaultAlpha = 0.0;

enum class StyleType { Boolean, Integer, Enum, Double, Color, Text, Set };
enum class StyleScope { Global, Page, Frame, FieldMap, LineMap };

struct SchemaEntry {
    const char *path;       // names joined by '/'
    StyleType type;
    double defaultNumber;   // Boolean, Integer, Enum, Double, Color
    const char *defaultText; // Text
    double minValue;        // Integer and Double; minValue > maxValue: unbounded
    double maxValue;
    const char *allowed;    // Enum: the allowed values, blank-separated
    int maxOffset;          // > 0: the path takes an object offset 1..maxOffset
};

// Numbers inside an entry's valid range that the engine accepts without an
// error but does not take: outside [minValue, maxValue] a write answers set
// code 15 and the stored value stays.
struct SettleRange {
    double minValue;
    double maxValue;
};

// The settle range of a path, or null when every valid value is taken.
const SettleRange *findSettleRange(const std::string &path);
// The schema entry of a path, or null.
const SchemaEntry *findSchemaEntry(const std::string &path);
// The scope of a top-level group; groups the schema does not know are
// frame-scoped.
StyleScope scopeOfGroup(const std::string &group);
// The scope of a path: its group's, but "GlobalLinking" "BetweenFrames"
// values are each frame's own.
StyleScope scopeOfPath(const std::vector<std::string> &path);
bool enumAllows(const SchemaEntry &entry, long long value);
const std::vector<SchemaEntry> &schemaEntries();

} // namespace vx
