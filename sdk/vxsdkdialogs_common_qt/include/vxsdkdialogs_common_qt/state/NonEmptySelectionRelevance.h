#pragma once
// Relevant while an item selection model has a selection; every selection
// change is announced (listeners ask again). The model must outlive the
// relevance; whoever creates the relevance owns it.
//
// The bool instances of PropertyDependentRelevance and its abstract base,
// which dialog libraries build on, come with vxsdkpropertymanager
// (vxsdkpropertymanager/PropertyDependentRelevance.h).

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <QItemSelection>
#include <QObject>

class QItemSelectionModel;

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT NonEmptySelectionRelevance
    : public QObject,
      public virtual vantrex::sdk::ui::propertymanager::RelevanceInterface {
    Q_OBJECT
public:
    explicit NonEmptySelectionRelevance(const QItemSelectionModel& model);
    ~NonEmptySelectionRelevance() override;

    bool isRelevant() const override;

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    const QItemSelectionModel* m_model;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
