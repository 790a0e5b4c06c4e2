#include "model/DynamicText.h"

#include "model/Annotations.h"
#include "model/AuxData.h"
#include "model/Model.h"

#include <cstdio>
#include <ctime>

namespace vx {
namespace {

constexpr const char kMarkerStart[] = "&(";
constexpr const char kAuxFrame[] = "AUXFRAME:";

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

std::string today()
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm t = localNow();
    char out[32];
    std::snprintf(out, sizeof out, "%d %s %d", t.tm_mday, months[t.tm_mon % 12], t.tm_year + 1900);
    return out;
}

std::string timeOfDay()
{
    const std::tm t = localNow();
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return out;
}

// The value of the marker body (the text between "&(" and ")"); false for
// a marker the engine does not know.
bool markerValue(const Frame &frame, const std::string &body, std::string &value)
{
    if (body.compare(0, sizeof kAuxFrame - 1, kAuxFrame) == 0) {
        const std::string name = body.substr(sizeof kAuxFrame - 1);
        value.clear();
        if (frame.aux) {
            auto it = frame.aux->items.find(name);
            if (it != frame.aux->items.end())
                value = it->second.value;
        }
        return true;
    }
    if (body == "DATE") {
        value = today();
        return true;
    }
    if (body == "TIME") {
        value = timeOfDay();
        return true;
    }
    return false;
}

} // namespace

std::string expandDynamicText(const Frame &frame, const std::string &text)
{
    size_t start = text.find(kMarkerStart);
    if (start == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    std::string value;
    while (start != std::string::npos) {
        const size_t close = text.find(')', start + 2);
        if (close == std::string::npos)
            break;
        if (markerValue(frame, text.substr(start + 2, close - start - 2), value)) {
            out.append(text, done, start - done);
            out += value;
            done = close + 1;
            start = text.find(kMarkerStart, done);
        } else {
            start = text.find(kMarkerStart, start + 2);
        }
    }
    out.append(text, done, std::string::npos);
    return out;
}

bool showsFrameAuxData(const Frame &frame)
{
    const std::string marker = std::string(kMarkerStart) + kAuxFrame;
    for (const auto &t : frame.annotations.texts)
        if (t->text.find(marker) != std::string::npos)
            return true;
    return false;
}

} // namespace vx
