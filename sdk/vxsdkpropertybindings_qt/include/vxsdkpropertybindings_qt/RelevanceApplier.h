#pragma once
// Shows a relevance on a widget or an action: enabled (or visible) exactly
// while the relevance holds. In the on-idle mode turning off happens at
// once and turning on again only at the engine's next idle; in the
// immediate mode both happen at once. The target must outlive the applier
// (when it goes first, the applier stops touching it).

#include <vxsdkpropertybindings_qt/BindingInterface.h>

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <boost/shared_ptr.hpp>

#include <memory>

class QObject;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT RelevanceApplier {
public:
    enum Manifestation { Manifestation_Sensitivity = 0, Manifestation_Visibility = 1 };

    // The target is a QWidget or a QAction; its state is set at once.
    RelevanceApplier(boost::shared_ptr<const propertymanager::RelevanceInterface> relevance, QObject* target,
                     Manifestation manifestation, BindingInterface::WidgetUpdateMode_e mode);
    virtual ~RelevanceApplier();

    RelevanceApplier(const RelevanceApplier&) = delete;
    RelevanceApplier& operator=(const RelevanceApplier&) = delete;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
