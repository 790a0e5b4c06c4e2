#pragma once
// The dock widget that holds the key-frame animation editor. The editor
// comes from the key-frame animation factory service (without one the dock
// holds an empty contents widget). The dock hides when the plot no longer
// suits key-frame animation (another plot type than 3D grid, several grids
// shown, a special frame layout, the plot-type dialogs closed), gives the
// editor the current grid's key-frame collection, keeps the editor's times
// in the collection when the grid changes, and keeps the main window busy
// while an animation plays.

#include <boost/signals2/connection.hpp>

#include <QDockWidget>

#include <functional>
#include <memory>

class KeyFrameCollection;

namespace vantrexzq {

// The key-frame animation editor as the dock sees it.
class KeyFrameAnimationPanelInterface {
public:
    KeyFrameAnimationPanelInterface() = default;
    KeyFrameAnimationPanelInterface(const KeyFrameAnimationPanelInterface&) = delete;
    KeyFrameAnimationPanelInterface& operator=(const KeyFrameAnimationPanelInterface&) = delete;
    virtual ~KeyFrameAnimationPanelInterface();

    // The editor widget, a child of the dock.
    virtual QWidget* widget() = 0;
    // A collection equal to the current one is ignored.
    virtual void setKeyFrameCollection(const std::shared_ptr<KeyFrameCollection>& collection) = 0;
    // Stores the timeline's current, start and end times into the current
    // collection.
    virtual void storeTimelineTimes() = 0;
    virtual boost::signals2::connection connectPlaybackStarted(const std::function<void()>& slot) = 0;
    virtual boost::signals2::connection connectPlaybackEnded(const std::function<void()>& slot) = 0;
};

// Makes the key-frame animation editor (registered by the key-frame
// animation feature).
class KeyFrameAnimationFactoryInterface {
public:
    static constexpr const char* serviceName = "The key-frame animation editor";
    virtual ~KeyFrameAnimationFactoryInterface();
    virtual std::unique_ptr<KeyFrameAnimationPanelInterface> createPanel(QWidget& parent) = 0;
};

class KeyFrameDockWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit KeyFrameDockWidget(QWidget* parent = nullptr);
    ~KeyFrameDockWidget() override;

    // The editor, or null when no factory was registered.
    KeyFrameAnimationPanelInterface* panel() const;

    // The frame layout mode is 2 and the special frame mode neither 1 nor 2,
    // one grid is shown and loaded, and the plot type is 11 (3D grid).
    static bool isKeyFrameAnimationAvailable();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantrexzq
