#pragma once
// A Qt push button that may interrupt the engine while it works. While the
// pointer is over it during a busy cursor, the pointer is an arrow.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/OnIdleObservableInterface.h>

class QAbstractButton;

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT StopButton : public virtual StopButtonInterface {
public:
    explicit StopButton(QAbstractButton* button);
    ~StopButton() override;
    StopButton(const StopButton&) = delete;
    StopButton& operator=(const StopButton&) = delete;

    // The button exists, is visible and enabled.
    bool isActive() const override;
    // The button's address; once the button is gone, only null.
    bool isEqual(const void* object) const override;

private:
    class Impl;
    Impl* m_impl;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
