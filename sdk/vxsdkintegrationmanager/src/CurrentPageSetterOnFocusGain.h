#pragma once
// Follows the drawing areas' focus. Gaining focus never changes the current
// page: that changes only through setCurrentPage and the engine.

#include <vxsdkintegrationmanager/PageManagerInterface.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class CurrentPageSetterOnFocusGain {
public:
    explicit CurrentPageSetterOnFocusGain(PageManagerInterface& pageManager);
    CurrentPageSetterOnFocusGain(const CurrentPageSetterOnFocusGain&) = delete;
    CurrentPageSetterOnFocusGain& operator=(const CurrentPageSetterOnFocusGain&) = delete;
    virtual ~CurrentPageSetterOnFocusGain();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
