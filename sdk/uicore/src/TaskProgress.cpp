#include <uicore/TaskProgress.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vantrex {
namespace ui {
namespace {

std::int64_t notNegative(std::int64_t count) { return count < 0 ? 0 : count; }

// a - b, held at the limits of the type instead of overflowing.
std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b)
{
    std::int64_t result;
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return result;
}

} // namespace

TaskProgress::TaskProgress(std::shared_ptr<ProgressBarInterface> bar, std::int64_t steps)
    : progressBar(std::move(bar)),
      level(0),
      numSteps(notNegative(steps)),
      numStepsRemaining(numSteps),
      rangeSize(1.0),
      rangeStart(1.0)
{
    if (!progressBar)
        throw std::invalid_argument("TaskProgress needs a progress bar.");
    startProgressBar();
}

TaskProgress::TaskProgress(std::shared_ptr<ProgressBarInterface> bar, int childLevel, std::int64_t numSubSteps,
    double childRangeSize, double childRangeStart)
    : progressBar(std::move(bar)),
      level(childLevel),
      numSteps(numSubSteps),
      numStepsRemaining(numSubSteps),
      rangeSize(childRangeSize),
      rangeStart(childRangeStart)
{
}

TaskProgress::TaskProgress(const TaskProgress& other) = default;

TaskProgress::~TaskProgress()
{
    if (numStepsRemaining != 0)
        TaskProgress::increment(currentText, numStepsRemaining);
    if (level == 0)
        endProgressBar();
}

std::unique_ptr<TaskProgress> TaskProgress::subdivideStep(std::int64_t numSubSteps)
{
    // A level without steps has no step to hand out: the child covers the
    // level's whole range, starting where the level starts.
    const double childRangeSize = numSteps > 0 ? rangeSize / static_cast<double>(numSteps) : rangeSize;
    const double childRangeStart = overallPercentRemaining();
    std::unique_ptr<TaskProgress> child(
        new TaskProgress(progressBar, level + 1, numSubSteps, childRangeSize, childRangeStart));
    numStepsRemaining = saturatingSubtract(numStepsRemaining, 1);
    return child;
}

bool TaskProgress::resetNumSteps(std::int64_t steps)
{
    numSteps = notNegative(steps);
    numStepsRemaining = numSteps;
    return update();
}

bool TaskProgress::text(const std::string& label)
{
    currentText = label;
    return update();
}

bool TaskProgress::increment() { return increment(currentText, 1); }

bool TaskProgress::increment(const std::string& label) { return increment(label, 1); }

bool TaskProgress::increment(std::int64_t count) { return increment(currentText, count); }

bool TaskProgress::increment(const std::string& label, std::int64_t count)
{
    currentText = label;
    numStepsRemaining = notNegative(saturatingSubtract(numStepsRemaining, count));
    return update();
}

bool TaskProgress::isSubdivisionComplete() const { return numStepsRemaining == 0; }

void TaskProgress::startProgressBar() { progressBar->start(currentText); }

void TaskProgress::endProgressBar() { progressBar->end(); }

double TaskProgress::overallPercentRemaining() const
{
    // A level without steps has done nothing of its range.
    if (numSteps <= 0)
        return std::clamp(rangeStart, 0.0, 1.0);
    const double remaining = rangeSize / static_cast<double>(numSteps) * static_cast<double>(numStepsRemaining)
        + (rangeStart - rangeSize);
    return std::clamp(remaining, 0.0, 1.0);
}

bool TaskProgress::update()
{
    if (numSteps < 1)
        return true;
    const long done = std::lround((1.0 - overallPercentRemaining()) * 100.0);
    progressBar->setValue(static_cast<int>(std::clamp(done, 0L, 100L)), 100);
    const bool cancelled = progressBar->isCancelled();
    if (!cancelled)
        progressBar->setText(currentText);
    return !cancelled;
}

} // namespace ui
} // namespace vantrex
