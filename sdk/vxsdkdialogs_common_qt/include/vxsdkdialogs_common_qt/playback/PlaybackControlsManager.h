#pragma once
// The animation driver behind the VCR-style playback controls: the step
// commands move a current-step property; play runs the engine's animation
// forward, backward, in a loop or bouncing between the ends; one export pass
// writes a movie file with the engine's export settings. What a step is,
// which engine call animates and how a pass's start and end are named are
// the host's (a derived class). Every animation takes the engine parent
// lock for its whole run. A pass that fails shows "Failed to animate." (or
// the engine's own message); a failing loop or bounce stops after the
// first failed pass. GUI thread only.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/SliderProperties.h>

#include <property/PropertyAbstract.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace ui {

// The engine's animation kinds, as carried by its animation start and end
// state changes (integer argument).
enum AnimationType_e { AnimationType_LineMap = 0, AnimationType_Time = 1, AnimationType_Invalid = 255 };

using StepRange = vantrex::sdk::ui::propertymanager::SliderProperties<long long>;

class VXSDKDIALOGS_COMMON_QT_EXPORT PlaybackControlsManagerInterface {
public:
    PlaybackControlsManagerInterface() = default;
    PlaybackControlsManagerInterface(const PlaybackControlsManagerInterface&) {}
    PlaybackControlsManagerInterface& operator=(const PlaybackControlsManagerInterface&) { return *this; }

    // Runs the chosen animation operation.
    virtual void startAnimation() = 0;
    virtual void firstStep() = 0;
    virtual void lastStep() = 0;
    virtual void nextStep() = 0;
    virtual void previousStep() = 0;
    // The host's reaction to the export button.
    virtual void exportAnimation() = 0;
    virtual boost::shared_ptr<vantrex::PropertyAbstract<long long>> currentStep() = 0;
    virtual boost::shared_ptr<vantrex::PropertyAbstract<StepRange>> stepSliderProperties() = 0;
    // True only while a loop or bounce animation runs.
    virtual boost::shared_ptr<vantrex::PropertyAbstract<bool>> loopingOrBouncingFlag() = 0;
    virtual ~PlaybackControlsManagerInterface();
};

class VXSDKDIALOGS_COMMON_QT_EXPORT PlaybackControlsManagerAbstract : public PlaybackControlsManagerInterface {
public:
    PlaybackControlsManagerAbstract();
    ~PlaybackControlsManagerAbstract() override;

    PlaybackControlsManagerAbstract(const PlaybackControlsManagerAbstract&) = delete;
    PlaybackControlsManagerAbstract& operator=(const PlaybackControlsManagerAbstract&) = delete;

    // An operation other than 0 to 3 does nothing.
    void startAnimation() override;
    // To the range's minimum or maximum.
    void firstStep() override;
    void lastStep() override;
    // The current step plus or minus stepSkip, not clamped: a step the
    // property refuses raises its InvalidPropertyValueException.
    void nextStep() override;
    void previousStep() override;
    boost::shared_ptr<vantrex::PropertyAbstract<bool>> loopingOrBouncingFlag() override;

    virtual void setAnimationOperation(AnimationOperation_e operation);
    AnimationOperation_e animationOperation() const;

    // The host's engine animation call; true on success.
    virtual bool animate(vantrex::toolbox::ArgList& list) = 0;
    // Steps advanced per step command; passed as "Skip" when above 1.
    virtual long long stepSkip() = 0;
    virtual bool limitScreenSpeed() = 0;
    // Frames per second.
    virtual double maxScreenSpeed() = 0;
    virtual bool appendStartValue(vantrex::toolbox::ArgList& list, long long step) = 0;
    virtual bool appendEndValue(vantrex::toolbox::ArgList& list, long long step) = 0;

protected:
    // Add nothing by default.
    virtual bool appendNumStepsValue(vantrex::toolbox::ArgList& list, long long startStep,
                                     AnimationOperation_e operation);
    virtual bool appendSpecificArgs(vantrex::toolbox::ArgList& list);

    // One export pass over the whole range with the engine's export
    // settings ("ExportSetup": "ExportFName", "ExportFormat",
    // "AnimationSpeed"); shows no dialog of its own.
    void exportToFile();

private:
    class Impl;
    Impl* m_impl;
};

} // namespace ui
} // namespace vantrex
