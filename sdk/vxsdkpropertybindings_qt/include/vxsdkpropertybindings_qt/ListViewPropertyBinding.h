#pragma once
// A list view whose selection follows a property holding the set of the
// selected items' values (see ListViewPropertySynchronizer); every
// selection change of the view is written into the property.

#include <vxsdkpropertybindings_qt/BindingInterface.h>

#include <propertybindings/ListViewPropertySynchronizer.h>

#include <QAbstractItemView>
#include <QMetaObject>

#include <memory>
#include <set>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT ListViewPropertyBinding : public virtual BindingInterface {
public:
    // The view must outlive the binding.
    ListViewPropertyBinding(QAbstractItemView* view, boost::shared_ptr<vantrex::PropertyAbstract<std::set<int>>> property,
                            boost::shared_ptr<models::ListModelInterface<int>> listModel)
        : m_view(view),
          m_synchronizer(std::make_unique<ListViewPropertySynchronizer<std::set<int>>>(view, std::move(property),
                                                                                      std::move(listModel)))
    {
        init(ModelUpdateMode_OnWidgetChange);
    }
    ~ListViewPropertyBinding() override;

private:
    void init(ModelUpdateMode mode);

    QAbstractItemView* m_view;
    std::unique_ptr<WidgetPropertySynchronizerInterface> m_synchronizer;
    QMetaObject::Connection m_selectionConnection;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
