#pragma once
// A progress bar that a long task drives, with a way for the user to cancel.

#include <uicore/uicore_export.h>

#include <string>

namespace vantrex {
namespace ui {

class UICORE_EXPORT ProgressBarInterface {
public:
    ProgressBarInterface() = default;
    ProgressBarInterface(const ProgressBarInterface&) = default;
    ProgressBarInterface& operator=(const ProgressBarInterface&) = default;

    virtual void start(const std::string& label) = 0;
    virtual void end() = 0;
    virtual void setText(const std::string& label) = 0;
    virtual void setValue(int value, int maximum) = 0;
    virtual bool isCancelled() = 0;
    virtual ~ProgressBarInterface();
};

} // namespace ui
} // namespace vantrex
