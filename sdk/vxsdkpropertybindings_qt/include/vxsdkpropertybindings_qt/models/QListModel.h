#pragma once
// The Qt item model over a typed list model: one row per item, the display
// text for the display role, the edit text for the edit role and the value
// (as QVariant) for the user role; header items can be neither selected nor
// chosen, and items are editable when the list model says so. The list
// model's signals are passed on: a whole change resets the Qt model, an
// item change reports that row, and insertions and removals report their
// rows. The list model must outlive the Qt model.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <propertybindings/models/GenericModelWrapper.h>

#include <signals/SignalConnectionCollection.h>

#include <boost/bind/bind.hpp>

#include <QAbstractListModel>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace models {

class VXSDKPROPERTYBINDINGS_QT_EXPORT QListModel : public QAbstractListModel {
    Q_OBJECT
public:
    template <typename T>
    explicit QListModel(ListModelInterface<T>& listModel)
        : QAbstractListModel(nullptr), m_wrapper(new GenericModelWrapper<T>(listModel))
    {
        using boost::placeholders::_1;
        using boost::placeholders::_2;
        m_connections.add(listModel.connectDataChanged(boost::bind(&QListModel::dataChanged, this)));
        m_connections.add(listModel.connectItemChanged(boost::bind(&QListModel::itemChanged, this, _1)));
        m_connections.add(listModel.connectItemsInserted(boost::bind(&QListModel::itemsInserted, this, _1, _2)));
        m_connections.add(
            listModel.connectItemsAboutToBeRemoved(boost::bind(&QListModel::itemsAboutToBeRemoved, this, _1, _2)));
        m_connections.add(listModel.connectItemsRemoved(boost::bind(&QListModel::itemsRemoved, this)));
    }
    ~QListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The list model's five signals.
    void dataChanged();
    void itemChanged(int index);
    void itemsInserted(int first, int last);
    void itemsAboutToBeRemoved(int first, int last);
    void itemsRemoved();

    bool validRow(const QModelIndex& index) const;

    std::unique_ptr<GenericModelWrapperInterface> m_wrapper;
    SignalConnectionCollection m_connections;
    bool m_removing = false;
};

} // namespace models
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
