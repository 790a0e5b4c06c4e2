#pragma once
// Fault constraints: user conditions "variable operator value" (for example
// TRANX<0.001) that select the faces, in the direction the variable's name
// implies, of the cells whose value satisfies them. One list for the
// program, with one active bit per constraint; texts are stored without
// blanks. Written to project files with every constraint (form 1) and to
// grid state files with the active ones (form 2). Main thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQGRID_EXPORT FaultConstraints {
public:
    // Relational operator codes of the engine.
    enum RelOp { LessOrEqual = 0, GreaterOrEqual = 1, Less = 2, Greater = 3, Equal = 4, NotEqual = 5 };

    static FaultConstraints& getInstance();

    int getConstraintCount() const { return static_cast<int>(constraints.size()); }
    // Stores the text without bytes of 32 or less (or 128 or more): 2 when
    // it does not parse, 1 when it is stored already (its bit unchanged),
    // else 0 after appending it inactive.
    int addConstraint(const std::string& text);
    // Removes the constraints at the indices (outside indices are skipped).
    void removeConstraints(const std::vector<int>& indices);
    void clear();
    bool isValidConstraint(const std::string& text) const;
    bool contains(const std::string& text) const;
    // Name, operator code, value and the face code the name implies (0 when
    // it implies none): exactly one operator of "<=", ">=", "<", ">", "=",
    // "<>" between two parts.
    static bool parseConstraint(const std::string& text, std::string& name, int& relOp, double& value,
                                std::uint16_t& faceCode);
    // False for an index outside the list or an inactive constraint.
    bool getActiveConstraint(int index, std::string& text, std::string& name, int& relOp, double& value,
                             std::uint16_t& faceCode) const;
    std::string getConstraintText(int index) const;
    bool isConstraintActive(int index) const;
    void setConstraintActive(int index, bool on);
    void deactivateAll();
    // Activates the constraints named "CONSTRAINT:<text>"; their count.
    int activateByZoneNames(const std::vector<std::string>& names);

    // Form 1: "FaultConstraints" with "Equation" (CDATA) and "IsActive" per
    // constraint. Form 2: "Equation" per active constraint.
    void writeAll(FileAbstract& file) const;
    void writeActive(FileAbstract& file) const;
    // Called after the opening "FaultConstraints" tag was read and pushed;
    // reads up to its closing tag. False (after the line error) for a
    // mismatched closing tag.
    bool readAll(XMLFile& file);
    bool readActive(XMLFile& file);

private:
    FaultConstraints() = default;
    bool readElements(XMLFile& file, bool all);

    std::vector<std::string> constraints;
    std::vector<bool> active;
};

} // namespace vantrexzq
