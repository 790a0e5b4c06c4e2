// The difference of two Eclipse runs of one grid as an Eclipse file: for
// every pair of report steps (the grid's step pairing), the main step's
// header and well records copied and each cell array that both runs hold
// alike replaced by the difference, named "d" and the first seven
// characters of its keyword.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/EclipseRestartIndex.h>

#include "EclipseRecordAccess.h"

#include <zqdatacore/ValueDifference.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

bool isCopiedRecord(int code)
{
    switch (code) {
    case EclDOUBHEAD:
    case EclINTEHEAD:
    case EclIGRP:
    case EclISEG:
    case EclIWEL:
    case EclICON:
    case EclLGRHEADI:
    case EclLOGIHEAD:
    case EclZWEL:
        return true;
    default:
        return false;
    }
}

// "d" and the first seven characters of the blank-padded keyword.
std::string differenceName(const std::string& keyword)
{
    std::string padded = keyword;
    padded.resize(8, ' ');
    return "d" + padded.substr(0, 7);
}

} // namespace

int EclipseGrid::createPreprocessedGrid(const std::string& deltaName, int multiFileRule, bool magnitude)
{
    return writeDeltaFile(deltaName, multiFileRule, magnitude);
}

int EclipseGrid::writeDeltaFile(const std::string& path, int kind, bool absolute)
{
    const bool restart = !restartFileName.empty() && restartIndex;
    const std::shared_ptr<FileRSTIndex>& mainIndex = restart ? restartIndex : initIndex;
    const std::string& mainFile = restart ? restartFileName : initFileName;
    const int mainOrder = restart ? restartByteOrder : initByteOrder;
    if (!mainIndex || !comparisonIndex || comparisonFileName.empty())
        return 19;

    EclipseFileBase out;
    const std::string outputPath = replaceExtension(path, restart ? "unrst" : "init");
    if (const int code = out.openForWriting(outputPath, nativeByteOrderCode()))
        return code;

    auto isComparisonVariable = [this](const std::string& keyword) {
        const auto end = matchedVariableNames.begin()
                         + std::clamp<std::ptrdiff_t>(matchedVariableCount, 0,
                                                      static_cast<std::ptrdiff_t>(matchedVariableNames.size()));
        return std::find(matchedVariableNames.begin(), end, keyword) != end;
    };
    int result = 0;
    bool wroteDifference = false;
    const std::size_t pairs = std::min(matchedStepIndices.size(), matchedSourceSteps.size());
    std::vector<float> values;
    std::vector<float> other;
    for (std::size_t p = 0; p < pairs; ++p) {
        const int mainStep = matchedStepIndices[p];
        const int comparisonStep = matchedSourceSteps[p];
        std::uint64_t position = 0;
        int source = 0;
        if (mainIndex->stepPosition(mainStep, position, source) != 0) {
            position = 0;
            source = 0;
        }
        FileEclipseRST reader;
        if (reader.reopenAt(mainFile, static_cast<std::int64_t>(position), mainOrder, !restart, source) != 0) {
            result = 1;
            continue;
        }
        int comparisonGrid = comparisonIndex->findGrid("GLOBAL");
        if (out.writeIntKeyword("SEQNUM", {static_cast<std::int32_t>(p + 1)}) != 0) {
            result = EclipseFileBase::WriteFailed;
            break;
        }
        while (true) {
            int code = EclNoHeader;
            std::int32_t count = 0;
            int type = EclNoType;
            std::string name;
            if (const int header = reader.readRecordHeader(code, count, type, &name)) {
                result = header;
                break;
            }
            if (code == EclNoHeader || code == EclSEQNUM)
                break;
            int step = 0;
            if (isCopiedRecord(code)) {
                step = reader.copyRecord(count, type, name, out);
            } else if (code == EclENDLGR || code == EclLGRSGONE) {
                comparisonGrid = comparisonIndex->findGrid("GLOBAL");
                step = reader.copyRecord(count, type, name, out);
            } else if (code == EclLGR) {
                std::string lgr;
                std::string parent;
                step = reader.readLgrName(count, type, lgr, parent);
                if (step == 0) {
                    comparisonGrid = comparisonIndex->findGrid(lgr);
                    std::vector<std::string> strings{lgr, parent};
                    strings.resize(static_cast<std::size_t>(std::max(count, 1)), std::string());
                    step = out.writeStrings(name, count, type, strings);
                }
            } else {
                std::string keyword = name;
                trimCString(keyword);
                const int mainVariable = mainIndex->findVariable(keyword);
                const int comparisonVariable = comparisonIndex->findVariable(keyword);
                bool qualifies = isComparisonVariable(keyword) && mainVariable >= 0 && comparisonVariable >= 0
                                 && (type == EclInte || type == EclReal) && comparisonGrid >= 0
                                 && comparisonStep >= 0 && comparisonStep < comparisonIndex->stepCount();
                FileEclipseRST comparison;
                IndexedRecord record;
                if (qualifies) {
                    int comparisonSource = 0;
                    std::uint64_t at = 0;
                    std::string failure;
                    qualifies = comparisonIndex->arrayPosition(comparisonStep, comparisonGrid, comparisonVariable,
                                                               comparisonSource, at)
                                && openIndexedRecord(comparison, comparisonFileName, !restart, comparisonByteOrder,
                                                     comparisonSource, at, record, failure)
                                && record.type == type && record.count == count;
                }
                if (!qualifies) {
                    step = reader.skipData(count, type);
                } else if (reader.readValuesAsFloat(values, count, type) != count
                           || comparison.readValuesAsFloat(other, count, type) != count) {
                    // A value that cannot be read ends the pair: no record of
                    // partial differences.
                    step = EclipseFileBase::BadRecord;
                } else {
                    subtractInPlace(values, other, kind, absolute);
                    step = out.writeFloatKeyword(differenceName(name), values);
                    if (step == 0)
                        wroteDifference = true;
                }
            }
            result = step;
            if (step != 0)
                break;
        }
    }
    if (result == 0 && !wroteDifference)
        result = 19;
    // Only a complete file takes the place of the output.
    if (result != 0) {
        out.close();
        return result;
    }
    return out.finishWriting();
}

} // namespace vantrexzq
