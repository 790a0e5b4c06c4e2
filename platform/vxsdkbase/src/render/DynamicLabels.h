// Dynamic tick labels: callbacks registered under a name give the label of
// an axis value. Axes whose "TickLabel" "NumFormat" "Formatting" is 8
// (NumberFormat_DynamicLabel) ask the callback their "DynamicLabelName"
// names.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <string>

namespace vx {

struct DynamicLabelCallback {
    VexDynamicLabelCallback_pf callback = nullptr;
    VexArbParam_t clientData = 0;
};

using DynamicLabelCallbacks = std::map<std::string, DynamicLabelCallback>;

enum class DynamicLabel {
    Text,    // the callback gave a label
    None,    // the callback answered no label for this value
    Unnamed, // no callback under that name: the caller formats the value itself
};

// The label of value from the callback registered under name. A callback
// that fails (throws) gives no label and is reported on stderr.
DynamicLabel dynamicLabel(const std::string &name, double value, std::string &label);

} // namespace vx
