#pragma once
// The untyped face of a typed list model that the Qt list model reads:
// every question forwards to the list model; values come back as QVariant
// (int for int and enumerations, qlonglong for long long, double for
// double). The wrapper never changes the list model.

#include <propertybindings/models/ListModelInterface.h>

#include <QVariant>

#include <string>
#include <type_traits>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace models {

class GenericModelWrapperInterface {
public:
    GenericModelWrapperInterface() = default;
    GenericModelWrapperInterface(const GenericModelWrapperInterface&) = delete;
    GenericModelWrapperInterface& operator=(const GenericModelWrapperInterface&) = delete;
    virtual ~GenericModelWrapperInterface() = default;

    virtual int size() const = 0;
    virtual bool isEditable() const = 0;
    virtual bool isHeader(int index) const = 0;
    virtual std::string getStr(int index) const = 0;
    virtual std::string getStrForEdit(int index) const = 0;
    virtual bool setEditedItem(const std::string& text, int index) const = 0;
    virtual QVariant get(int index) const = 0;
};

template <typename T>
class GenericModelWrapper : public GenericModelWrapperInterface {
public:
    // The list model must outlive the wrapper.
    explicit GenericModelWrapper(ListModelInterface<T>& listModel) : m_listModel(&listModel) {}
    ~GenericModelWrapper() override = default;

    int size() const override { return m_listModel->size(); }
    bool isEditable() const override { return m_listModel->isEditable(); }
    bool isHeader(int index) const override { return m_listModel->isHeader(index); }
    std::string getStr(int index) const override { return m_listModel->getStr(index); }
    std::string getStrForEdit(int index) const override { return m_listModel->getStrForEdit(index); }
    bool setEditedItem(const std::string& text, int index) const override
    {
        return m_listModel->setEditedItem(text, index);
    }
    QVariant get(int index) const override
    {
        const T value = m_listModel->get(index);
        if constexpr (std::is_enum_v<T>)
            return QVariant(static_cast<int>(value));
        else if constexpr (std::is_same_v<T, long long>)
            return QVariant(static_cast<qlonglong>(value));
        else
            return QVariant::fromValue(value);
    }

private:
    ListModelInterface<T>* m_listModel;
};

} // namespace models
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
