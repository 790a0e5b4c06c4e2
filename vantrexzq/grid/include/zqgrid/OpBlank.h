#pragma once
// One value-blanking constraint as the user set it: a variable compared with
// a constant (mode 1) or with a second variable (mode 0) by a relational
// operator 0 to 5, switched on or off. The names are resolved against the
// current data set; the constraint is kept in the project file as a "Data"
// element.

#include <zqgrid/zqgrid_export.h>

#include <string>

namespace vantrexzq {

class XMLFile;

class ZQGRID_EXPORT OpBlank {
public:
    OpBlank() = default;
    virtual ~OpBlank();

    // The engine numbers of the two names (under the engine lock); true when
    // the first exists and, in mode 0, the second too. Without a data set
    // false with the numbers unchanged.
    bool resolveVariables();
    // "Data" with "Variable1", "Variable2", "RelativeOperator", "Mode",
    // "Compare" ("%g") and "IsActive".
    void writeXml(XMLFile& file) const;
    // Reads the element up to its closing "Data": operator clamped to 0..5,
    // mode to 0..1, "IsActive" by the boolean words. False at an unbalanced
    // closing tag (after "XML error on line %d"); true at the end of the file.
    bool readXml(XMLFile& file);

    std::string variable1 = "X";
    std::string variable2 = "Y";
    int variable1Number = 1;
    int variable2Number = 2;
    double compare = 0.0;
    bool isActive = false;
    int relativeOperator = 0;
    int mode = 1;
};

} // namespace vantrexzq
