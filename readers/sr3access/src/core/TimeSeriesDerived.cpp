// The variables a time series offers besides the stored ones: every
// definition of the dictionary that can be computed from the series'
// variables through a formula its formula table knows.

#include <sr3access/core/TimeSeries.h>

#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/FormulaTables.h>

#include <algorithm>
#include <map>

namespace SR3Core {

namespace {

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

// A keyword's base (up to its first blank) and suffix (from the blank on,
// trailing blanks and tabs removed unless the suffix holds nothing else).
void splitKeyword(const std::string& keyword, std::string& base, std::string& suffix)
{
    const size_t blank = keyword.find(' ');
    if (blank == std::string::npos) {
        base = keyword;
        suffix.clear();
        return;
    }
    base = keyword.substr(0, blank);
    suffix = keyword.substr(blank);
    const size_t last = suffix.find_last_not_of(" \t");
    if (last != std::string::npos)
        suffix.erase(last + 1);
}

} // namespace

void TimeSeries::addDerivedVariables()
{
    if (!dictionary_)
        return;
    dictionary_->resolveDerived();
    const size_t componentCount = componentTable_ ? componentTable_->rowCount() : 0;

    using Groups = std::map<std::string, std::vector<uint32_t>>;
    auto hasName = [this](const std::string& name) {
        return std::any_of(variables_.begin(), variables_.end(),
                           [&name](const TimeSeriesVariable& v) { return v.name == name; });
    };
    auto match = [this](const std::vector<std::string>& operands, const std::string& indexText,
                        const std::string& componentText, Groups& groups) {
        groups.clear();
        for (const std::string& operand : operands) {
            const std::string k = replaceAll(dictionary_->getKeyword(operand), "$C", indexText);
            const std::string n = replaceAll(operand, "$C", componentText);
            for (size_t j = 0; j < variables_.size(); ++j) {
                std::string base, suffix;
                splitKeyword(variables_[j].keyword, base, suffix);
                const bool matches = base.empty() ? variables_[j].name == n : base == k;
                if (!matches)
                    continue;
                groups[suffix].push_back(static_cast<uint32_t>(j));
                if (suffix.empty())
                    for (auto& [groupSuffix, positions] : groups)
                        if (!groupSuffix.empty())
                            positions.push_back(static_cast<uint32_t>(j));
            }
        }
        for (const auto& [suffix, positions] : groups)
            if (positions.size() == operands.size())
                return true;
        return false;
    };
    // Only complete groups become variables: an incomplete one would hand its
    // calculator the wrong number of operands.
    auto create = [&](const Groups& groups, const NameRecordPtr& record, const Formula& formula,
                      const std::string& componentText) {
        const int32_t number = formula.number;
        size_t added = 0;
        for (const auto& [suffix, positions] : groups) {
            if (positions.size() != formula.parameters.size())
                continue;
            const std::string name = replaceAll(record->name, "$C", componentText) + suffix;
            if (hasName(name))
                continue;
            TimeSeriesVariable variable = makeVariable("", name, record);
            variable.components = positions;
            variable.calculatorFlag = formulaTable_->isOnFileTimeAxis(number);
            variable.stored = false;
            variable.formulaCode = number;
            variables_.push_back(std::move(variable));
            ++added;
        }
        return added;
    };

    size_t addedInPass = 1;
    while (addedInPass != 0) {
        addedInPass = 0;
        dictionary_->forEachUsed([&](const NameRecordPtr& record) {
            if (record->usage != 2)
                return;
            const bool hasComponent = record->name.find("$C") != std::string::npos;
            if (!hasComponent && hasName(record->name))
                return;
            for (const Formula& formula : record->formulas) {
                if (!formulaTable_ || !formulaTable_->has(formula.number))
                    continue;
                Groups groups;
                if (!hasComponent) {
                    if (match(formula.parameters, "", "", groups)) {
                        addedInPass += create(groups, record, formula, "");
                        return;
                    }
                    continue;
                }
                bool succeeded = false;
                for (size_t i = 1; i <= componentCount; ++i) {
                    const std::string indexText = "(" + std::to_string(i) + ")";
                    std::string componentText;
                    try {
                        componentText = "(" + componentTable_->getComponentName(static_cast<int64_t>(i),
                                                                                record->sizeText)
                                        + ")";
                    } catch (const SR3Exception&) {
                        continue;
                    }
                    if (hasName(replaceAll(record->name, "$C", componentText)))
                        continue;
                    if (match(formula.parameters, indexText, componentText, groups)) {
                        addedInPass += create(groups, record, formula, componentText);
                        succeeded = true;
                    }
                }
                if (succeeded)
                    return;
            }
        });
    }
}

} // namespace SR3Core
