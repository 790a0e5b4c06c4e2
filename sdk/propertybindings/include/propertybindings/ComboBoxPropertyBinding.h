#pragma once
// A combo box bound to a property whose possible values are the items of a
// list model: choosing a row writes that row's value into the property; a
// change of the property or of the list moves the combo box to the
// matching row at the engine's next idle. When the list is rebuilt and no
// longer offers the property's value, the property moves to the first item
// that is not a section header. An editable combo box also takes typed
// text, as LineEditPropertyBindingAbstract does (for an enumeration typed
// text is always refused, without a message). A value the property refuses
// is shown to the user and leaves the property as it was; no exception
// leaves the combo box's signals. The combo box must outlive the binding;
// the binding keeps the list model alive.

#include <propertybindings/LineEditPropertyBindingAbstract.h>
#include <propertybindings/models/ListModelInterface.h>

#include <vxsdkpropertybindings_qt/WidgetUpdateDeferrerOnBusy.h>
#include <vxsdkpropertybindings_qt/models/QListModel.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QComboBoxObservable.h>

#include <QComboBox>
#include <QListView>

#include <functional>
#include <sstream>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class ComboBoxPropertyBinding : public LineEditPropertyBindingAbstract<T> {
public:
    ComboBoxPropertyBinding(QComboBox* comboBox, boost::shared_ptr<vantrex::PropertyAbstract<T>> property,
                            boost::shared_ptr<models::ListModelInterface<T>> listModel)
        : LineEditPropertyBindingAbstract<T>(comboBox->lineEdit(), std::move(property))
        , m_comboBox(comboBox)
        , m_listModelHolder(std::move(listModel))
        , m_listModel(m_listModelHolder.get())
        , m_comboBoxListener(*this)
        , m_modelListener([this] { resyncAfterModelReset(); })
    {
        init();
        updateWidget();
    }

    ~ComboBoxPropertyBinding() override
    {
        // The listener goes first, so that the combo box's reaction to its
        // model's end reaches nobody.
        m_comboBoxObservable->removeListener(&m_comboBoxListener);
        m_comboBoxObservable.reset();
        delete m_qtModel;
        m_connections.clear();
    }

    void updateWidget() override
    {
        const T value = this->property().value();
        const int row = m_listModel->indexOf(value);
        if (row != -1) {
            m_comboBox->setCurrentIndex(row);
        } else if (m_comboBox->isEditable()) {
            std::ostringstream text;
            if constexpr (std::is_enum_v<T>)
                text << static_cast<long long>(value);
            else
                text << value;
            m_comboBox->setEditText(QString::fromUtf8(text.str().c_str()));
        } else if (m_listModel->size() > 0) {
            m_comboBox->setCurrentIndex(0);
        }
    }

    void updateVisibility() override { m_comboBox->setVisible(this->uiProperty().isVisible()); }
    void updateSensitivity() override { m_comboBox->setEnabled(this->uiProperty().isSensitive()); }

private:
    class QComboBoxListener : public virtual qwidgetobservable::QComboBoxListenerInterface {
    public:
        explicit QComboBoxListener(ComboBoxPropertyBinding& owner) : m_owner(owner) {}
        void rowSelected(int row) override { m_owner.rowSelected(row); }

    private:
        ComboBoxPropertyBinding& m_owner;
    };

    // Receives the Qt model's reset.
    class ComboboxModelListener : public QObject {
    public:
        explicit ComboboxModelListener(std::function<void()> callback) : m_callback(std::move(callback)) {}
        void invoke() { m_callback(); }

    private:
        std::function<void()> m_callback;
    };

    void init()
    {
        new WidgetUpdateDeferrerOnBusy(*m_comboBox);
        m_comboBox->setInsertPolicy(QComboBox::NoInsert);
        auto refresh = boost::bind(&ComboBoxPropertyBinding::updateValueOnIdle, this);
        m_connections.add(m_listModel->connectDataChanged(refresh));
        m_connections.add(m_listModel->connectItemChanged(refresh));
        m_connections.add(m_listModel->connectItemsInserted(refresh));
        m_connections.add(m_listModel->connectItemsRemoved(refresh));
        m_connections.add(m_listModel->connectDataChanged(boost::bind(&ComboBoxPropertyBinding::armModelReset, this)));
        m_qtModel = new models::QListModel(*m_listModel);
        m_comboBox->setModel(m_qtModel);
        if (auto* view = qobject_cast<QListView*>(m_comboBox->view()))
            view->setUniformItemSizes(true);
        m_comboBoxObservable = std::make_unique<qwidgetobservable::QComboBoxObservable>(m_comboBox);
        m_comboBoxObservable->addListener(&m_comboBoxListener);
    }

    void updateValueOnIdle() override { UIPropertyBindingAbstract<T>::updateValueOnIdle(); }

    void rowSelected(int row)
    {
        if (row == -1 || m_modelResetPending)
            return;
        const T value = m_listModel->get(row);
        runReportingFailure([&] { this->property().setValue(value); });
    }

    void armModelReset()
    {
        m_modelResetPending = true;
        m_modelResetConnection = QObject::connect(m_comboBox->model(), &QAbstractItemModel::modelReset,
                                                  &m_modelListener, &ComboboxModelListener::invoke);
    }

    void resyncAfterModelReset()
    {
        QObject::disconnect(m_modelResetConnection);
        m_modelResetPending = false;
        if (m_listModel->size() <= 0)
            return;
        if (m_listModel->indexOf(this->property().value()) != -1)
            return;
        for (int i = 0; i < m_listModel->size(); ++i) {
            if (!m_listModel->isHeader(i)) {
                const T value = m_listModel->get(i);
                runReportingFailure([&] { this->property().setValue(value); });
                return;
            }
        }
    }

    QComboBox* m_comboBox;
    std::unique_ptr<qwidgetobservable::QComboBoxObservable> m_comboBoxObservable;
    boost::shared_ptr<models::ListModelInterface<T>> m_listModelHolder;
    models::ListModelInterface<T>* m_listModel;
    models::QListModel* m_qtModel = nullptr;
    bool m_modelResetPending = false;
    QComboBoxListener m_comboBoxListener;
    ComboboxModelListener m_modelListener;
    QMetaObject::Connection m_modelResetConnection;
    SignalConnectionCollection m_connections;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
