#include <vxsdkdialogs_common_qt/state/NonEmptySelectionRelevance.h>

#include <QItemSelectionModel>

namespace vantrex {
namespace dialogs {
namespace common {

NonEmptySelectionRelevance::NonEmptySelectionRelevance(const QItemSelectionModel& model) : QObject(nullptr), m_model(&model)
{
    connect(m_model, SIGNAL(selectionChanged(const QItemSelection&, const QItemSelection&)), this,
            SLOT(onSelectionChanged(const QItemSelection&, const QItemSelection&)));
}

NonEmptySelectionRelevance::~NonEmptySelectionRelevance() = default;

bool NonEmptySelectionRelevance::isRelevant() const
{
    return m_model->hasSelection();
}

void NonEmptySelectionRelevance::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    relevanceChanged();
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
