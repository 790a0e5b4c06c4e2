#include <vxsdkpropertymanager/SensitivityDependencyManager.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>
#include <vxsdkpropertymanager/UIPropertyInterface.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>

#include <utility>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

// Raises a flag for a scope, also when the scope ends by an exception.
class FlagRaiser {
public:
    explicit FlagRaiser(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagRaiser() { m_flag = false; }
    FlagRaiser(const FlagRaiser&) = delete;
    FlagRaiser& operator=(const FlagRaiser&) = delete;

private:
    bool& m_flag;
};

} // namespace

SensitivityDependencyManager::SensitivityDependencyManager(vantrex::PropertyAbstract<bool>& property,
    SensitivityDependencyManager& parent, std::unique_ptr<SensitivityStrategyInterface> strategy)
    : m_parent(&parent), m_property(&property), m_strategy(std::move(strategy)), m_updating(false),
      m_lastOwnSensitivity(true)
{
    init();
}

SensitivityDependencyManager::SensitivityDependencyManager(
    vantrex::PropertyAbstract<bool>& property, SensitivityDependencyManager& parent)
    : SensitivityDependencyManager(property, parent, nullptr)
{
}

SensitivityDependencyManager::SensitivityDependencyManager(
    vantrex::PropertyAbstract<bool>& property, std::unique_ptr<SensitivityStrategyInterface> strategy)
    : m_parent(nullptr), m_property(&property), m_strategy(std::move(strategy)), m_updating(false),
      m_lastOwnSensitivity(true)
{
    init();
}

SensitivityDependencyManager::SensitivityDependencyManager(vantrex::PropertyAbstract<bool>& property)
    : SensitivityDependencyManager(property, nullptr)
{
}

SensitivityDependencyManager::~SensitivityDependencyManager()
{
    for (SensitivityDependencyManager* child : m_dependentManagers)
        child->m_parent = nullptr;
    if (m_parent)
        m_parent->m_dependentManagers.erase(this);
}

void SensitivityDependencyManager::init()
{
    if (!m_strategy)
        m_strategy = std::make_unique<StandardSensitivityStrategy>();
    m_propertyConnection =
        m_property->connectSignalValueChanged(boost::bind(&SensitivityDependencyManager::controllingValueChanged, this));
    m_propertyConnections.add(m_propertyConnection);
    ownSensitivity();
    if (m_parent)
        m_parent->addDependentManager(*this);
}

void SensitivityDependencyManager::setSensitivityStrategy(std::unique_ptr<SensitivityStrategyInterface> strategy)
{
    if (!strategy)
        throw vantrex::InvalidArgumentException("A sensitivity dependency manager needs a strategy.");
    m_strategy = std::move(strategy);
    ownSensitivity();
    updateSensitivites();
}

void SensitivityDependencyManager::addDependentProperty(UIPropertyInterface& property)
{
    forgetDestroyedDependents();
    if (m_dependentProperties.find(&property) == m_dependentProperties.end())
        m_dependentProperties.emplace(&property, property.connectToSensitivityChanged([] {}));
    {
        FlagRaiser updating(m_updating);
        UIPropertyClassicDirectRelevance::directSetPropertySensitivity(property, determineSensitivity());
    }
    listenToDependentProperties(true);
}

void SensitivityDependencyManager::addDependentManager(SensitivityDependencyManager& manager)
{
    m_dependentManagers.insert(&manager);
    manager.updateSensitivites();
}

void SensitivityDependencyManager::controllingValueChanged() const
{
    ownSensitivity(); // remembered even while the parent chain says insensitive
    updateSensitivites();
}

bool SensitivityDependencyManager::ownSensitivity() const
{
    if (m_propertyConnection.connected())
        m_lastOwnSensitivity = m_strategy->getSensitivity(*m_property);
    return m_lastOwnSensitivity;
}

bool SensitivityDependencyManager::determineSensitivity() const
{
    if (m_parent && !m_parent->determineSensitivity())
        return false;
    return ownSensitivity();
}

void SensitivityDependencyManager::updateSensitivites() const
{
    forgetDestroyedDependents();
    const bool sensitive = determineSensitivity();
    {
        FlagRaiser updating(m_updating);
        for (const auto& dependent : m_dependentProperties)
            UIPropertyClassicDirectRelevance::directSetPropertySensitivity(*dependent.first, sensitive);
    }
    const std::vector<SensitivityDependencyManager*> children(m_dependentManagers.begin(), m_dependentManagers.end());
    for (SensitivityDependencyManager* child : children)
        child->updateSensitivites();
}

void SensitivityDependencyManager::listenToDependentProperties(bool listen) const
{
    m_dependentPropertyConnections.clear();
    if (!listen)
        return;
    for (const auto& dependent : m_dependentProperties) {
        m_dependentPropertyConnections.add(dependent.first->connectToSensitivityChanged(
            boost::bind(&SensitivityDependencyManager::dependentPropertySensitivityChanged, this, dependent.first)));
    }
}

void SensitivityDependencyManager::dependentPropertySensitivityChanged(UIPropertyInterface* property) const
{
    if (m_updating)
        return;
    forgetDestroyedDependents();
    listenToDependentProperties(false);
    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(*property, determineSensitivity());
    listenToDependentProperties(true);
}

void SensitivityDependencyManager::forgetDestroyedDependents() const
{
    for (auto it = m_dependentProperties.begin(); it != m_dependentProperties.end();) {
        if (it->second.connected())
            ++it;
        else
            it = m_dependentProperties.erase(it);
    }
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
