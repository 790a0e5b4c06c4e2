#include <zqdatacore/VdbCaseTypes.h>

namespace vantrexzq {

std::string vdbCaseTypeName(int code)
{
    switch (code) {
    case 0:
        return "VIP";
    case 1:
        return "Observed";
    case 2:
        return "Compositional";
    default:
        return "#ERROR#";
    }
}

} // namespace vantrexzq
