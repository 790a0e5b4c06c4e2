#pragma once
// A style that forwards every operation to a wrapped style, which it owns;
// the program's styles derive from it and override single operations (the
// tab-widget style among them).

#include <QProxyStyle>

namespace vantrexzq {

class QStyleAdapter : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the wrapped style over (deleted with the adapter).
    explicit QStyleAdapter(QStyle* wrapped);
    ~QStyleAdapter() override;
};

} // namespace vantrexzq
