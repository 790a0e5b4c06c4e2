#include <vxsdkpropertybindings_qt/ListViewPropertyBinding.h>

#include <QItemSelectionModel>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

ListViewPropertyBinding::~ListViewPropertyBinding()
{
    QObject::disconnect(m_selectionConnection);
}

void ListViewPropertyBinding::init(ModelUpdateMode mode)
{
    if (mode != ModelUpdateMode_OnWidgetChange || !m_view->selectionModel())
        return;
    WidgetPropertySynchronizerInterface* synchronizer = m_synchronizer.get();
    m_selectionConnection = QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged,
                                             m_view->selectionModel(),
                                             [synchronizer] { synchronizer->updatePropertyFromWidget(); });
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
