#pragma once
// FileRFT: Eclipse RFT and PLT files (binary RFT, formatted FRFT; a file is
// read as text when the letter after the last "." of its name is F). Every
// survey (a WELLETC record after its TIME and DATE) becomes the link of its
// well's chain for that date in the RFT DATA collection (kind 256); every
// integer or real array (DEPTH, PRESSURE, CONKPOS, SEGPRES ...) is a
// variable, one row per connection or segment. Units come from the first
// WELLETC. Integer arrays are stored exactly.
//
// With the append flag the data joins the store it is given (which must not
// hold RFT data yet). Failures are thrown as FileIOError: 1 no file, 4 no
// collection, 12 the store already holds RFT data, 14 not an RFT file (or no
// array, or more than 32000); arrays that break off end the read with what
// was read before. Counts read from the file are bounded by its size.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <zqxy/XYLoaderInterface.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXYREADERS_EXPORT FileRFT : public EclipseFileBase, public XYLoaderInterface {
public:
    FileRFT();
    ~FileRFT() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The unit text of a keyword's group (depth, pressure, rates, velocity);
    // empty for one in no group.
    std::string unitsOf(const std::string& keyword) const;
    // Quote characters become blanks; trailing blanks and line ends, then
    // leading blanks, removed.
    static std::string cleanKeyword(const std::string& keyword);

    const std::vector<std::string>& variableNames() const { return m_names; }

private:
    int openAndScan(const std::string& path);
    void scan();
    void setVariables(Collection& collection) const;
    void readSurveys(Collection& collection);
    int fill(Collection& collection);
    void takeUnits(const std::vector<std::string>& wellEtc);

    int readHeader(int& code, std::int32_t& count, int& type, std::string& name);
    int skipItems(std::int32_t count, int type);
    int readInts(std::int32_t count, std::vector<std::int32_t>& values);
    int readFloats(std::int32_t count, std::vector<float>& values);
    int readTexts(std::int32_t count, int type, std::vector<std::string>& texts);

    std::vector<std::string> m_names;
    bool m_formatted = false;
    // Depth, pressure, liquid rate, gas rate, reservoir rate, velocity.
    std::string m_units[6];
};

} // namespace vantrexzq
