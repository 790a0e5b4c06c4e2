#include <zqgridreaders/PorosityDisplay.h>

#include <zqcorebase/StringUtils.h>

namespace vantrexzq {

const char* const porosityMatrixName = "Matrix";
const char* const porosityFractureName = "Fracture";
const char* const porosityBothName = "Both";
const char* const porosityDeltaName = "Delta";

std::string porosityDisplayName(int code)
{
    switch (code) {
    case 1:
        return porosityMatrixName;
    case 2:
        return porosityFractureName;
    case 3:
        return porosityBothName;
    default:
        return porosityDeltaName;
    }
}

int parsePorosityDisplay(std::string_view text)
{
    const char* const names[] = {porosityMatrixName, porosityFractureName, porosityBothName, porosityDeltaName};
    for (int code = 1; code <= 4; ++code) {
        if (equalsIgnoreCase(text, names[code - 1]))
            return code;
    }
    return 1;
}

} // namespace vantrexzq
