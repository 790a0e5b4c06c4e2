// Style values of the generated property sets: the set's path with one name
// appended.
#pragma once

#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

inline vantrex::toolbox::StyleValue styleValueOf(const vantrex::toolbox::StringList& setPath, const char* element)
{
    vantrex::toolbox::StringList path(setPath);
    path.append(vantrex::toolbox::StringList(element));
    return vantrex::toolbox::StyleValue(path);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
