#pragma once
// Small text helpers.

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT StrUtil {
public:
    // Upper-cases the ASCII letters of text in place; other bytes (UTF-8
    // sequences among them) are left as they are.
    static void toUpper(std::string& text);

    // Reads one whole number at the start of text (leading blanks, an
    // optional sign, decimal digits; what follows is ignored) into *result.
    // False, with *result untouched, when there is no number or it does not
    // fit in 64 bits.
    static bool scanForLgIndex(const std::string& text, long long* result);
    static bool scanForLgIndex(const std::string& text, long* result);
};

} // namespace toolbox
} // namespace vantrex
