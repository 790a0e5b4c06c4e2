#pragma once
// Puts an application override cursor in force for a scope: the constructor
// pushes the cursor onto Qt's override stack, the destructor pops it, so the
// cursor shown before comes back. Nested scopes restore in reverse order.

#include <uicore_qt/uicore_qt_export.h>

#include <QCursor>

namespace vantrex {
namespace ui {

class UICORE_QT_EXPORT OverrideCursor {
public:
    // The wait cursor, or the given shape or cursor. Without a GUI
    // application object nothing is pushed (and nothing popped later).
    explicit OverrideCursor(Qt::CursorShape shape = Qt::WaitCursor);
    explicit OverrideCursor(const QCursor& cursor);
    ~OverrideCursor();

    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;

    // Pops the cursor before the scope ends; later calls do nothing.
    void restore();
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
};

} // namespace ui
} // namespace vantrex
