#pragma once
// Scope guard held while a document or link is handed to the desktop's
// handler, so that the handler starts with the user's own environment rather
// than the search paths the application adds for itself. On Linux the
// application adds none, so the guard has nothing to undo.

#include <helplaunch/helplaunch_export.h>

namespace vantrex {

class HELPLAUNCH_EXPORT SuspendAppPathAdditions {
public:
    SuspendAppPathAdditions();
    ~SuspendAppPathAdditions();

    SuspendAppPathAdditions(const SuspendAppPathAdditions&) = delete;
    SuspendAppPathAdditions& operator=(const SuspendAppPathAdditions&) = delete;
};

} // namespace vantrex
