#include <vxsdkpropertymanager/UIFormProperty.h>
#include <vxsdkpropertymanager/UIFormPropertyGroup.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

UIFormPropertyGroup::UIFormPropertyGroup() = default;

UIFormPropertyGroup::~UIFormPropertyGroup()
{
    forgetDestroyedForms();
    for (auto& entry : m_forms) {
        if (entry.second.formProperty)
            entry.second.formProperty->m_group = nullptr;
        entry.first->removeVisibilityRelevance(*entry.second.relevance);
    }
}

void UIFormPropertyGroup::addForm(UIPropertyInterface& form) { addForm(form, nullptr); }

void UIFormPropertyGroup::addForm(UIPropertyInterface& form, UIFormProperty* formProperty)
{
    forgetDestroyedForms();
    if (m_forms.count(&form) != 0)
        return;
    auto relevance = std::make_unique<UIPropertyClassicDirectRelevance>();
    relevance->setRelevant(false);
    form.addVisibilityRelevance(*relevance);
    Form& entry = m_forms[&form];
    entry.relevance = std::move(relevance);
    entry.alive = form.connectToVisibilityChanged([] {});
    entry.formProperty = formProperty;
}

void UIFormPropertyGroup::removeForm(UIPropertyInterface& form)
{
    forgetDestroyedForms();
    const auto it = m_forms.find(&form);
    if (it == m_forms.end())
        return;
    if (it->second.formProperty)
        it->second.formProperty->m_group = nullptr;
    form.removeVisibilityRelevance(*it->second.relevance);
    m_forms.erase(it);
}

void UIFormPropertyGroup::formDestroyed(UIPropertyInterface& form) { m_forms.erase(&form); }

void UIFormPropertyGroup::setFormVisibility(UIPropertyInterface& form, bool visible)
{
    forgetDestroyedForms();
    UIPropertyClassicDirectRelevance* relevance = relevanceForForm(&form);
    if (!relevance)
        return;
    relevance->setRelevant(visible);
    if (!visible)
        return;
    for (auto& entry : m_forms) {
        if (entry.first != &form && entry.second.relevance->isRelevant())
            entry.second.relevance->setRelevant(false);
    }
}

UIPropertyClassicDirectRelevance* UIFormPropertyGroup::relevanceForForm(UIPropertyInterface* form)
{
    const auto it = m_forms.find(form);
    return it == m_forms.end() ? nullptr : it->second.relevance.get();
}

void UIFormPropertyGroup::forgetDestroyedForms()
{
    for (auto it = m_forms.begin(); it != m_forms.end();) {
        if (it->second.alive.connected())
            ++it;
        else
            it = m_forms.erase(it);
    }
}

UIFormProperty::UIFormProperty(UIFormPropertyGroup& group) : m_group(&group) { group.addForm(*this, this); }

UIFormProperty::~UIFormProperty()
{
    if (m_group)
        m_group->formDestroyed(*this);
}

void UIFormProperty::setVisible(bool visible)
{
    if (m_group)
        m_group->setFormVisibility(*this, visible);
    else
        UIPropertyClassicDirectRelevance::directSetPropertyVisibility(*this, visible);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
