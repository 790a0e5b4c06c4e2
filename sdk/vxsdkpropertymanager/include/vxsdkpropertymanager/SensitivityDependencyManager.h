#pragma once
// Makes the sensitivity of a set of UI properties follow one flag (the
// controlling property) through a sensitivity strategy. A manager with a
// parent makes its dependents sensitive only while the whole chain up to the
// root says sensitive. A dependent whose sensitivity is changed by other
// code gets the manager's answer back at once.
//
// Nothing here is owned, yet any of the objects may be destroyed first:
// - a destroyed dependent property is forgotten (its signals have ended);
// - a destroyed parent or child manager is unlinked by its destructor;
// - when the controlling property is destroyed, the manager keeps the
//   answer its strategy last gave for it.

#include <vxsdkpropertymanager/SensitivityStrategy.h>
#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <signals/SignalConnectionCollection.h>

#include <property/PropertyAbstract.h>

#include <boost/signals2/connection.hpp>

#include <map>
#include <memory>
#include <set>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class UIPropertyInterface;

class VXSDKPROPERTYMANAGER_EXPORT SensitivityDependencyManager {
public:
    // A null strategy counts as absent: the standard strategy is used.
    SensitivityDependencyManager(vantrex::PropertyAbstract<bool>& property, SensitivityDependencyManager& parent,
        std::unique_ptr<SensitivityStrategyInterface> strategy);
    SensitivityDependencyManager(vantrex::PropertyAbstract<bool>& property, SensitivityDependencyManager& parent);
    SensitivityDependencyManager(
        vantrex::PropertyAbstract<bool>& property, std::unique_ptr<SensitivityStrategyInterface> strategy);
    explicit SensitivityDependencyManager(vantrex::PropertyAbstract<bool>& property);
    virtual ~SensitivityDependencyManager();

    SensitivityDependencyManager(const SensitivityDependencyManager&) = delete;
    SensitivityDependencyManager& operator=(const SensitivityDependencyManager&) = delete;

    // Replaces the strategy and imposes the new answer; a null strategy is
    // refused with InvalidArgumentException.
    void setSensitivityStrategy(std::unique_ptr<SensitivityStrategyInterface> strategy);
    // Imposes the current answer on the property at once and keeps it so.
    void addDependentProperty(UIPropertyInterface& property);

private:
    void init();
    void addDependentManager(SensitivityDependencyManager& manager);
    void controllingValueChanged() const;
    bool ownSensitivity() const;
    bool determineSensitivity() const;
    void updateSensitivites() const;
    void listenToDependentProperties(bool listen) const;
    void dependentPropertySensitivityChanged(UIPropertyInterface* property) const;
    void forgetDestroyedDependents() const;

    SensitivityDependencyManager* m_parent;
    std::set<SensitivityDependencyManager*> m_dependentManagers;
    vantrex::PropertyAbstract<bool>* m_property;
    // Each dependent, in ascending address order, with a connection to its
    // sensitivity signal that ends when the dependent is destroyed.
    mutable std::map<UIPropertyInterface*, boost::signals2::scoped_connection> m_dependentProperties;
    std::unique_ptr<SensitivityStrategyInterface> m_strategy;
    mutable bool m_updating;
    mutable bool m_lastOwnSensitivity;
    boost::signals2::connection m_propertyConnection;
    SignalConnectionCollection m_propertyConnections;
    mutable SignalConnectionCollection m_dependentPropertyConnections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
