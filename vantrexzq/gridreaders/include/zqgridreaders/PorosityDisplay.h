#pragma once
// The porosity display setting of the grid controller stored by name in
// project and template files: 1 "Matrix", 2 "Fracture", 3 "Both", 4 "Delta".

#include <zqgridreaders/zqgridreaders_export.h>

#include <string>
#include <string_view>

namespace vantrexzq {

extern ZQGRIDREADERS_EXPORT const char* const porosityMatrixName;
extern ZQGRIDREADERS_EXPORT const char* const porosityFractureName;
extern ZQGRIDREADERS_EXPORT const char* const porosityBothName;
extern ZQGRIDREADERS_EXPORT const char* const porosityDeltaName;

// The name of the code; "Delta" for any code but 1, 2 and 3.
ZQGRIDREADERS_EXPORT std::string porosityDisplayName(int code);
// The code of a name, ignoring case; 1 (the matrix) for any other text.
ZQGRIDREADERS_EXPORT int parsePorosityDisplay(std::string_view text);

} // namespace vantrexzq
