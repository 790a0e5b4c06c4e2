#pragma once
// The spin box of classic-dialog engine values: its arrows (and the wheel
// and keys that step it) run the up or down callback instead of stepping
// the value (a step of 0 counts as down). In a modal window the callback
// runs at once; in a modeless dialog or dock the engine is asked to stop
// what it does and the callback runs at the engine's next idle (the choice
// is made at construction, from the nearest dialog or dock among the
// parents, else the direct parent). A callback not set yet is skipped.

#include <zqcore/VexGUIVoidCallbackScheduler.h>

#include <uicore_qt/QScientificSpinBox.h>

#include <memory>

namespace vantrexzq {

class VantrexSpinBox : public vantrex::ui::QScientificSpinBox {
    Q_OBJECT
public:
    explicit VantrexSpinBox(QWidget* parent = nullptr);
    ~VantrexSpinBox() override;

    void setUpCallback(VexGUIVoidCallback_pf callback);
    void setDownCallback(VexGUIVoidCallback_pf callback);

    void stepBy(int steps) override;

    // Whether the callbacks run at once (a modal window).
    bool runsCallbacksAtOnce() const;

private:
    VexGUIVoidCallback_pf m_upCallback = nullptr;
    VexGUIVoidCallback_pf m_downCallback = nullptr;
    std::unique_ptr<VexGUIVoidCallbackSchedulerInterface> m_scheduler;
};

} // namespace vantrexzq
