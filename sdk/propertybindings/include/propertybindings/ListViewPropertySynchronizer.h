#pragma once
// Keeps the selection of a list view and a property holding the set of the
// selected items' values in step. A value may stand in several rows: all of
// them are selected together. A change of the property re-selects the view
// at the engine's next idle (not a change the view itself caused); after
// rows were removed or the list was reset, the view shows the property's
// values again at the next idle and values whose rows have gone are dropped
// from the property. A selection the property refuses is shown to the
// user. The view must outlive the synchronizer, which keeps the property
// and the list model alive.

#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/BindingInterface.h>
#include <vxsdkpropertybindings_qt/OnIdleAfterPropertyChangeActionPerformer.h>
#include <vxsdkpropertybindings_qt/models/QListModel.h>

#include <propertybindings/models/ListModelInterface.h>

#include <uicore_qt/QtSignalConnectionCollection.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <property/PropertyAbstract.h>

#include <boost/bind/bind.hpp>
#include <boost/shared_ptr.hpp>

#include <QAbstractItemView>
#include <QItemSelection>
#include <QItemSelectionModel>

#include <map>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class ListViewPropertySynchronizer : public virtual WidgetPropertySynchronizerInterface {
public:
    using Element = typename T::value_type;

    ListViewPropertySynchronizer(QAbstractItemView* view, boost::shared_ptr<vantrex::PropertyAbstract<T>> property,
                                 boost::shared_ptr<models::ListModelInterface<Element>> model)
        : m_view(view)
        , m_propertyHolder(std::move(property))
        , m_modelHolder(std::move(model))
        , m_property(m_propertyHolder.get())
        , m_model(m_modelHolder.get())
        , m_propertyChangePerformer(*m_property,
                                    boost::bind(&ListViewPropertySynchronizer::updateWidgetFromProperty, this))
        , m_modelChangePerformer(boost::bind(&ListViewPropertySynchronizer::resynchronize, this))
    {
        setUpModel();
        updateWidgetFromProperty();
    }

    ~ListViewPropertySynchronizer() override
    {
        m_qtConnections.clear();
        delete m_qtModel;
    }

    void updateWidgetFromProperty() override
    {
        Flag updating(m_updatingWidget);
        const T values = m_property->value();
        std::map<Element, std::vector<int>> rows;
        for (int row = 0; row < m_model->size(); ++row)
            rows[m_model->get(row)].push_back(row);
        QItemSelection selection;
        for (const Element& value : values) {
            const auto found = rows.find(value);
            if (found == rows.end())
                continue;
            for (int row : found->second) {
                const QModelIndex index = m_view->model()->index(row, 0);
                selection.select(index, index);
            }
        }
        m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    void updatePropertyFromWidget() override
    {
        if (m_updatingWidget)
            return;
        T values;
        for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
            values.insert(m_model->get(index.row()));
        m_propertyChangePerformer.enable(false);
        struct Reenable {
            OnIdleAfterPropertyChangeActionPerformer& performer;
            ~Reenable() { performer.enable(true); }
        } reenable{m_propertyChangePerformer};
        runReportingFailure([&] { m_property->setValue(values); });
    }

private:
    // Sets the flag for its lifetime.
    struct Flag {
        explicit Flag(bool& f) : flag(f) { flag = true; }
        ~Flag() { flag = false; }
        bool& flag;
    };

    void setUpModel()
    {
        m_qtConnections.clear();
        auto* previous = m_qtModel;
        m_qtModel = new models::QListModel(*m_model);
        m_view->setModel(m_qtModel);
        delete previous;
        m_qtConnections.add(QObject::connect(m_qtModel, &QAbstractItemModel::rowsRemoved, m_qtModel,
                                             [this] { modelChanged(); }));
        m_qtConnections.add(
            QObject::connect(m_qtModel, &QAbstractItemModel::modelReset, m_qtModel, [this] { modelChanged(); }));
        m_qtConnections.add(QObject::connect(m_qtModel, &QAbstractItemModel::dataChanged, m_qtModel,
                                             [this] { updatePropertyFromWidget(); }));
    }

    void modelChanged()
    {
        m_updatingWidget = true;
        m_modelChangePerformer.enableNotification();
    }

    void resynchronize()
    {
        m_updatingWidget = false;
        updateWidgetFromProperty();
        updatePropertyFromWidget();
    }

    QAbstractItemView* m_view;
    boost::shared_ptr<vantrex::PropertyAbstract<T>> m_propertyHolder;
    boost::shared_ptr<models::ListModelInterface<Element>> m_modelHolder;
    vantrex::PropertyAbstract<T>* m_property;
    models::ListModelInterface<Element>* m_model;
    OnIdleAfterPropertyChangeActionPerformer m_propertyChangePerformer;
    bool m_updatingWidget = false;
    models::QListModel* m_qtModel = nullptr;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_modelChangePerformer;
    QtSignalConnectionCollection m_qtConnections;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
