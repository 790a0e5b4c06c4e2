#include <zqcoreui/QStyleAdapter.h>

namespace vantrexzq {

QStyleAdapter::QStyleAdapter(QStyle* wrapped) : QProxyStyle(wrapped) {}

QStyleAdapter::~QStyleAdapter() = default;

} // namespace vantrexzq
