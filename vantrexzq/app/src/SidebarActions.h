#pragma once
// The sidebar pages' own actions: what a toggle, a number field or a tab of
// a page does in place (the shared layer, compare and sum/average toggles,
// the paper layout toggles and frame sizes, the RFT details, the history
// match settings and deviation band, the completion percentages and the
// manual XY page, frame and line fields).

#include <string>

class QWidget;

namespace vantrexzq {
namespace form {

// Runs the action of the control with its new state or index (0 for a text
// field). False when the control has no action of its own.
bool runSidebarAction(QWidget* control, int value);

// Checks a field's text as a whole number (or a number) from lowest to
// highest; otherwise shows "Invalid value for <label>. Expected a value
// between <lowest> and <highest>." or, for text that is no number, "Invalid
// value specified for <label>.", and answers false.
bool validateIntegerField(QWidget* field, long long lowest, long long highest, const std::string& label,
                          long long& value);
bool validateNumberField(QWidget* field, double lowest, double highest, const std::string& label, double& value);
void setFieldInteger(QWidget* field, long long value);
void setFieldNumber(QWidget* field, double value, const char* format);

} // namespace form
} // namespace vantrexzq
