#pragma once
// The names of the requests that the automation status server knows.

#include <QByteArray>
#include <QList>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

inline QList<QByteArray> statusRequestNames()
{
    return {"dataset_change",
            "dataset_exists",
            "frame_plottype",
            "save_changes_required",
            "append_replace_required",
            "are_vector_variables_assigned",
            "play_macro_file",
            "export_image",
            "set_aut_sidebar_visibility",
            "wait_for_idle"};
}

// Requests that cannot do without arguments.
inline QList<QByteArray> statusRequestNamesNeedingArguments()
{
    return {"play_macro_file", "export_image", "set_aut_sidebar_visibility"};
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
