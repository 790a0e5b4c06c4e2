#pragma once
// Keeps the widget that has the keyboard focus when it is made from seeing
// its focus-out, so that an editor that commits on losing the focus leaves
// the data as it was when its dialog is cancelled or closed. Lives until
// deleted; the widget may go first.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <QObject>

class QWidget;

class VXSDKDIALOGS_COMMON_QT_EXPORT FocusedWidgetUpdatesPreventer : public QObject {
    Q_OBJECT
public:
    FocusedWidgetUpdatesPreventer();
    ~FocusedWidgetUpdatesPreventer() override;

    // Swallows FocusOut; every other event passes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void widgetWasDestroyed();

private:
    QWidget* m_widget;
};
