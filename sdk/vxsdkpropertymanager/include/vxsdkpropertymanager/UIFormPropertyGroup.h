#pragma once
// A group of forms of which at most one is visible at a time. The group
// drives each form's visibility through a direct relevance of its own that
// it attaches to the form. Showing a form hides the others; hiding one never
// shows another.
//
// Forms and group may be destroyed in any order: a destroyed form is
// forgotten (its signals have ended), and a destroyed group detaches its
// relevances from the forms that remain (which stay hidden) and lets its
// UIFormProperty forms know.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <boost/signals2/connection.hpp>

#include <map>
#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class UIFormProperty;
class UIPropertyClassicDirectRelevance;
class UIPropertyInterface;

class VXSDKPROPERTYMANAGER_EXPORT UIFormPropertyGroup {
public:
    UIFormPropertyGroup();
    virtual ~UIFormPropertyGroup();

    UIFormPropertyGroup(const UIFormPropertyGroup&) = delete;
    UIFormPropertyGroup& operator=(const UIFormPropertyGroup&) = delete;

    // Hides the form and records it; a form already in the group is left as it is.
    void addForm(UIPropertyInterface& form);
    // Detaches the group's relevance from the form and forgets the form,
    // which stays hidden. A form that is not in the group is ignored.
    void removeForm(UIPropertyInterface& form);
    // A form that is not in the group is ignored.
    void setFormVisibility(UIPropertyInterface& form, bool visible);

private:
    friend class UIFormProperty;

    struct Form {
        std::unique_ptr<UIPropertyClassicDirectRelevance> relevance;
        boost::signals2::scoped_connection alive; // ends when the form is destroyed
        UIFormProperty* formProperty;              // the form as a UIFormProperty, if it is one
    };

    UIPropertyClassicDirectRelevance* relevanceForForm(UIPropertyInterface* form);
    void addForm(UIPropertyInterface& form, UIFormProperty* formProperty);
    // Called by a UIFormProperty as it is destroyed: nothing is detached.
    void formDestroyed(UIPropertyInterface& form);
    void forgetDestroyedForms();

    std::map<UIPropertyInterface*, Form> m_forms;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
