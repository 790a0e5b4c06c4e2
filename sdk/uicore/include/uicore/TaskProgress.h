#pragma once
// Drives one progress bar through a task made of counted steps, any of which
// can be subdivided into counted sub-steps. Progress is counted downwards:
// each level covers a share of the whole task, from rangeStart (nothing of
// the level done) to rangeStart - rangeSize (all of it done).
//
// Every operation answers true to go on and false when the user cancelled.

#include <uicore/ProgressBarInterface.h>
#include <uicore/uicore_export.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vantrex {
namespace ui {

class UICORE_EXPORT TaskProgress {
public:
    // Starts the bar with an empty label; nothing is shown until the first
    // update. A negative step count is taken as 0. The bar must not be empty.
    TaskProgress(std::shared_ptr<ProgressBarInterface> progressBar, std::int64_t numSteps);
    // Member-wise copy sharing the same bar.
    TaskProgress(const TaskProgress& other);
    TaskProgress& operator=(const TaskProgress&) = delete;
    // Counts the steps left as done; the top level then ends the bar.
    virtual ~TaskProgress();

    // A child level standing for this level's next step, with its own count
    // of sub-steps. The step counts as taken at once; nothing is shown.
    virtual std::unique_ptr<TaskProgress> subdivideStep(std::int64_t numSubSteps);
    virtual bool resetNumSteps(std::int64_t numSteps);
    virtual bool text(const std::string& label);
    virtual bool increment();
    virtual bool increment(const std::string& label);
    virtual bool increment(std::int64_t count);
    virtual bool increment(const std::string& label, std::int64_t count);

private:
    TaskProgress(std::shared_ptr<ProgressBarInterface> progressBar, int level, std::int64_t numSubSteps,
        double rangeSize, double rangeStart);

    bool isSubdivisionComplete() const;
    void startProgressBar();
    void endProgressBar();
    // Share of the whole task still to do, from 0.0 to 1.0.
    double overallPercentRemaining() const;
    bool update();

    std::shared_ptr<ProgressBarInterface> progressBar;
    std::int32_t level;
    std::int64_t numSteps;
    std::int64_t numStepsRemaining;
    double rangeSize;
    double rangeStart;
    std::string currentText;
};

} // namespace ui
} // namespace vantrex
