#pragma once
// Presentation fix for combo boxes with long entries (the file-type list of
// the file dialogs, for example).

#include <uicore_qt/uicore_qt_export.h>

class QComboBox;

namespace vantrex {
namespace ui {

// Gives the combo box a plain list popup that is at least as wide as its
// widest entry (entries are never elided in the list), and lets the closed
// combo size itself to its minimum contents length. Does nothing for null.
UICORE_QT_EXPORT void fixQComboBoxPresentation(QComboBox* comboBox);

} // namespace ui
} // namespace vantrex
