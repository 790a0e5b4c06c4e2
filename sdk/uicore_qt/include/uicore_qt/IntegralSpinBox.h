#pragma once
// An integer spin box with the interface of QSpinBox.

#include <uicore_qt/uicore_qt_export.h>

#include <QSpinBox>

namespace vantrex {
namespace ui {

class UICORE_QT_EXPORT IntegralSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit IntegralSpinBox(QWidget* parent = nullptr);
    ~IntegralSpinBox() override;
};

} // namespace ui
} // namespace vantrex
