#include <vxsdkdialogs_common_qt/playback/PlaybackControlsManager.h>

#include <property/Property.h>
#include <property/SameValue.h>
#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace ui {

using vantrex::toolbox::ArgList;

namespace {

const char* const kFailedToAnimate = "Failed to animate.";

vantrex::sdk::AppLock::ImplicitMacroRecording withoutRecording()
{
    return vantrex::sdk::AppLock::ImplicitMacroRecording::Allow;
}

} // namespace

PlaybackControlsManagerInterface::~PlaybackControlsManagerInterface() = default;

class PlaybackControlsManagerAbstract::Impl {
public:
    explicit Impl(PlaybackControlsManagerAbstract& manager) : manager(manager) {}

    bool appendCommonArgs(ArgList& list)
    {
        const long long skip = manager.stepSkip();
        bool result = true;
        if (skip > 1)
            result = list.appendInt("Skip", skip);
        if (!manager.limitScreenSpeed())
            return result;
        if (!result)
            return false;
        return list.appendInt("LimitScreenSpeed", 1) && list.appendDouble("MaxScreenSpeed", manager.maxScreenSpeed());
    }

    // A pass of one direction: complete when every argument was taken.
    bool buildPass(ArgList& list, long long start, long long end, AnimationOperation_e direction)
    {
        return appendCommonArgs(list) && manager.appendSpecificArgs(list)
               && manager.appendNumStepsValue(list, start, direction) && manager.appendStartValue(list, start)
               && manager.appendEndValue(list, end);
    }

    // True when the pass succeeded or was stopped by the user.
    bool animateAndReport(ArgList& list, bool complete)
    {
        vantrex::sdk::VexUtilActionReporter reporter;
        bool ok = false;
        if (complete) {
            ok = manager.animate(list);
            if (!ok)
                ok = VexUtilInterruptIsSet() == TRUE;
        }
        reporter.reportResult(ok ? TRUE : FALSE, kFailedToAnimate, std::string());
        return ok;
    }

    long long current() { return manager.currentStep()->value(); }
    StepRange range() { return manager.stepSliderProperties()->value(); }

    void playForward()
    {
        vantrex::sdk::AppLock lock(withoutRecording());
        ArgList list;
        const long long cur = current();
        const StepRange r = range();
        const long long start = r.maximum() < cur + manager.stepSkip() ? r.minimum() : cur;
        const bool complete = buildPass(list, start, r.maximum(), AnimationOperation_Forward);
        animateAndReport(list, complete);
    }

    void playBackward()
    {
        vantrex::sdk::AppLock lock(withoutRecording());
        ArgList list;
        const long long cur = current();
        const StepRange r = range();
        const long long start = cur - manager.stepSkip() < r.minimum() ? r.maximum() : cur;
        const bool complete = buildPass(list, start, r.minimum(), AnimationOperation_Backward);
        animateAndReport(list, complete);
    }

    // The flag is true for the whole loop or bounce.
    struct Running {
        explicit Running(boost::shared_ptr<vantrex::PropertyAbstract<bool>> f) : flag(std::move(f)) { flag->setValue(true); }
        ~Running() { flag->setValue(false); }
        boost::shared_ptr<vantrex::PropertyAbstract<bool>> flag;
    };

    void playLoop()
    {
        vantrex::sdk::AppLock lock(withoutRecording());
        Running running(loopingOrBouncing);
        bool first = true;
        for (;;) {
            if (VexUtilInterruptCheck() == TRUE)
                break;
            ArgList list;
            const long long cur = current();
            const StepRange r = range();
            const long long start = first && cur != r.maximum() ? cur : r.minimum();
            first = false;
            const bool complete = buildPass(list, start, r.maximum(), AnimationOperation_Forward);
            // A failed pass ends the loop: it would fail again.
            if (!animateAndReport(list, complete) || !complete)
                break;
        }
    }

    void playBounce()
    {
        vantrex::sdk::AppLock lock(withoutRecording());
        Running running(loopingOrBouncing);
        bool first = true;
        for (;;) {
            if (VexUtilInterruptCheck() == TRUE)
                break;
            ArgList list;
            const long long cur = current();
            const StepRange r = range();
            long long start;
            if (first) {
                // The first pass goes on in the last direction when there is
                // room; otherwise it turns.
                const bool room = bouncingBackward ? cur != r.minimum() : cur != r.maximum();
                if (!room)
                    bouncingBackward = !bouncingBackward;
                start = cur;
                first = false;
            } else {
                bouncingBackward = !bouncingBackward;
                start = bouncingBackward ? r.maximum() : r.minimum();
            }
            const bool complete =
                bouncingBackward ? buildPass(list, start, r.minimum(), AnimationOperation_Backward)
                                 : buildPass(list, start, r.maximum(), AnimationOperation_Forward);
            if (!animateAndReport(list, complete) || !complete)
                break;
        }
    }

    void exportToFile()
    {
        const vantrex::toolbox::StyleValue exportSetup;
        std::string fileName;
        int format = 0;
        double speed = 0.0;
        const bool read =
            vantrex::toolbox::StyleValue::returnCodeOk(exportSetup.getValue(fileName, -1, -1, "ExportSetup", "ExportFName"))
            && vantrex::toolbox::StyleValue::returnCodeOk(exportSetup.getValue(format, -1, -1, "ExportSetup", "ExportFormat"))
            && vantrex::toolbox::StyleValue::returnCodeOk(exportSetup.getValue(speed, -1, -1, "ExportSetup", "AnimationSpeed"));
        vantrex::sdk::AppLock lock(withoutRecording());
        ArgList list;
        const StepRange r = range();
        const bool complete = read && manager.appendStartValue(list, r.minimum())
                              && manager.appendEndValue(list, r.maximum())
                              && manager.appendNumStepsValue(list, r.minimum(), AnimationOperation_Forward)
                              && list.appendInt("CreateMovieFile", 1) && list.appendInt("ExportFormat", format)
                              && list.appendString("FName", fileName) && list.appendDouble("AnimationSpeed", speed)
                              && appendCommonArgs(list) && manager.appendSpecificArgs(list);
        vantrex::sdk::WaitState wait;
        animateAndReport(list, complete);
    }

    PlaybackControlsManagerAbstract& manager;
    bool bouncingBackward = false;
    boost::shared_ptr<vantrex::PropertyAbstract<bool>> loopingOrBouncing = boost::make_shared<vantrex::Property<bool>>(false);
    // As its integer: an operation from outside may be none of the four.
    int operation = AnimationOperation_Forward;
};

PlaybackControlsManagerAbstract::PlaybackControlsManagerAbstract() : m_impl(new Impl(*this)) {}

PlaybackControlsManagerAbstract::~PlaybackControlsManagerAbstract()
{
    delete m_impl;
}

void PlaybackControlsManagerAbstract::startAnimation()
{
    switch (m_impl->operation) {
    case AnimationOperation_Forward:
        m_impl->playForward();
        break;
    case AnimationOperation_Backward:
        m_impl->playBackward();
        break;
    case AnimationOperation_Loop:
        m_impl->playLoop();
        break;
    case AnimationOperation_Bounce:
        m_impl->playBounce();
        break;
    default:
        break;
    }
}

void PlaybackControlsManagerAbstract::firstStep()
{
    currentStep()->setValue(stepSliderProperties()->value().minimum());
}

void PlaybackControlsManagerAbstract::lastStep()
{
    currentStep()->setValue(stepSliderProperties()->value().maximum());
}

void PlaybackControlsManagerAbstract::nextStep()
{
    currentStep()->setValue(currentStep()->value() + stepSkip());
}

void PlaybackControlsManagerAbstract::previousStep()
{
    currentStep()->setValue(currentStep()->value() - stepSkip());
}

boost::shared_ptr<vantrex::PropertyAbstract<bool>> PlaybackControlsManagerAbstract::loopingOrBouncingFlag()
{
    return m_impl->loopingOrBouncing;
}

void PlaybackControlsManagerAbstract::setAnimationOperation(AnimationOperation_e operation)
{
    m_impl->operation = static_cast<int>(vantrex::underlyingValue(operation));
}

AnimationOperation_e PlaybackControlsManagerAbstract::animationOperation() const
{
    return static_cast<AnimationOperation_e>(m_impl->operation);
}

bool PlaybackControlsManagerAbstract::appendNumStepsValue(ArgList&, long long, AnimationOperation_e)
{
    return true;
}

bool PlaybackControlsManagerAbstract::appendSpecificArgs(ArgList&)
{
    return true;
}

void PlaybackControlsManagerAbstract::exportToFile()
{
    m_impl->exportToFile();
}

} // namespace ui
} // namespace vantrex
