#pragma once
// Remembers the current page of a tab widget for the rest of the run, under
// the object names of the tab widget and its ancestors ("main/dlg/tabs"), by
// the current page's object name. Saves at every page change; restore makes
// the remembered page current again when the tab widget still has it.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkcommon/SerializerInterface.h>

#include <QObject>

#include <string>

class QTabWidget;

class VXSDKDIALOGS_COMMON_QT_EXPORT TabWidgetPersistence : public QObject,
                                                          public virtual vantrex::common::SerializerInterface {
    Q_OBJECT
public:
    // The tab widget must outlive this object.
    explicit TabWidgetPersistence(QTabWidget& tabWidget);
    ~TabWidgetPersistence() override;

    void restore() const override;

    // The key the page is remembered under.
    const std::string& key() const { return m_key; }

public slots:
    // Without a current page the remembered one stays.
    void save() const override;

private:
    QTabWidget* m_tabWidget;
    std::string m_key;
};
