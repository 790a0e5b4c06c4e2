#pragma once
// FileFrontsimWaf: the well allocation report of the FrontSim streamline
// simulator ("alloc"): "|"-separated columns. The "Start" and "Fraction"
// header lines name the variables (Oil, Water and Gas fields give rates and
// fractions, or volumes from the fourth phase field on; Rate gives TotalRate
// and WAF; Volume PoreVol) and mark the fraction columns, stored in percent.
// Then per report time an "ALLOC" line (time and date) and blocks between
// "----" lines: the first line with numbers in exponent notation describes
// the parent well, every further one a connected well (its "Inflow" makes
// the parent an injector). Header failures: FileIOError 2 (no header before
// the end) and 14 (an unusable header); an unusable ALLOC line ends the
// data with what was read.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/WellAllocationFile.h>

#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT FileFrontsimWaf : public WellAllocationFile {
public:
    FileFrontsimWaf();
    ~FileFrontsimWaf() override;

    bool parseHeaderLines(const std::string& startLine, const std::string& fractionLine);
    // The composite name "<first> : <rest>" and the child name <rest> of a
    // connected well's name field; the child is empty without a blank.
    static void splitPairName(const std::string& text, std::string& composite, std::string& child);
    const std::vector<bool>& fractionFlags() const { return m_fractions; }

protected:
    int scanHeader() override;
    void readData(Collection& collection) override;
    bool needsVariables() const override { return false; }

private:
    // Time and date of an ALLOC line; false when the reading is to stop.
    bool parseAllocLine(const std::string& line, double& time, double& date) const;
    void fillValues(const std::vector<std::string>& fields, XYValueRow row) const;

    std::vector<bool> m_fractions;
};

} // namespace vantrexzq
