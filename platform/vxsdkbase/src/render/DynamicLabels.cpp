#include "render/DynamicLabels.h"

#include "core/Api.h"
#include "core/Values.h"
#include "render/RenderState.h"

namespace vx {

DynamicLabel dynamicLabel(const std::string &name, double value, std::string &label)
{
    const DynamicLabelCallbacks &callbacks = renderState().dynamicLabels;
    const auto it = callbacks.find(name);
    if (name.empty() || it == callbacks.end() || !it->second.callback)
        return DynamicLabel::Unnamed;
    const DynamicLabelCallback registered = it->second; // the callback may change the registry
    char *text = nullptr;
    bool answered = false;
    try {
        answered = registered.callback(value, registered.clientData, &text) != FALSE;
    } catch (...) {
        reportCurrentException("dynamic label callback");
        answered = false;
    }
    if (answered && text)
        label = text;
    if (text)
        freeString(text);
    return answered && text ? DynamicLabel::Text : DynamicLabel::None;
}

} // namespace vx
