#pragma once
// The VCR-style playback controls: a step slider above go to start, step
// backward, play or pause, step forward, go to end and export to file.
// While the engine runs an animation of the widget's type the pause button
// replaces the play button; a loop or bounce keeps it until its
// looping/bouncing flag goes false. The pause button interrupts the engine
// and is the engine's stop button while it shows. PlaybackControlsBinding
// connects the controls to a playback manager. Needs the integration
// manager's event manager (after the engine's init). GUI thread only.

#include <vxsdkdialogs_common_qt/playback/PlaybackControlsManager.h>
#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertybindings_qt/BindingInterface.h>

#include <QWidget>

class QAbstractButton;
class QSlider;
class QStackedWidget;

namespace vantrex {
namespace ui {

class VXSDKDIALOGS_COMMON_QT_EXPORT PlaybackControls : public QWidget {
public:
    explicit PlaybackControls(QWidget* parent = nullptr);
    ~PlaybackControls() override;

    QAbstractButton* play() const;
    QAbstractButton* begin() const;
    QAbstractButton* end() const;
    QAbstractButton* ffwd() const;
    QAbstractButton* rewind() const;
    QAbstractButton* exportToFile() const;
    QSlider* slider() const;
    // 0 shows the play button, 1 the pause button.
    QStackedWidget* playPause() const;

    // The animation whose start and end move the play/pause page.
    void setAnimationType(AnimationType_e type);
    void setIsLoopingOrBouncingFlag(const boost::shared_ptr<vantrex::PropertyAbstract<bool>>& flag);

private:
    class Impl;
    Impl* m_impl;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT PlaybackControlsBinding
    : public virtual vantrex::sdk::ui::dialogs::propertybindings::BindingInterface {
public:
    // The buttons call the manager, the slider follows its current step, and
    // the widget and the step buttons are sensitive only where a step in
    // their direction exists. The widget and the manager must outlive the
    // binding.
    PlaybackControlsBinding(PlaybackControls* controls, PlaybackControlsManagerInterface& manager,
                            AnimationType_e animationType);
    ~PlaybackControlsBinding() override;

private:
    class Impl;
    Impl* m_impl;
};

} // namespace ui
} // namespace vantrex
