#include <sr3access/core/TimeSeries.h>

#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/FormulaTables.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TableTasks.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "Format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace SR3Core {

namespace {

bool containsIgnoringCase(const std::string& text, const std::string& part)
{
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

} // namespace

TimeSeriesVariable::TimeSeriesVariable(std::string keyword, std::string name)
    : keyword(std::move(keyword))
    , name(std::move(name))
{
    cumulativeName = containsIgnoringCase(this->name, "cumulative") || containsIgnoringCase(this->name, "cum.");
}

void TimeSeriesVariable::attachNameRecord(const NameRecordPtr& record)
{
    nameRecord = record;
    if (!record)
        return;
    startHue = record->startHue;
    endHue = record->endHue;
    kind = record->propagation == 1 ? 1 : record->propagation == 2 ? 2 : 0;
}

TimeSeries::TimeSeries()
    : originNames_("Origins", 100)
    , queues_(1)
{
}

TimeSeries::~TimeSeries() = default;

void TimeSeries::setGroupPath(const std::string& path)
{
    groupPath_ = path;
}
void TimeSeries::setDictionary(std::shared_ptr<Dictionary> dictionary)
{
    dictionary_ = std::move(dictionary);
}
void TimeSeries::setUnitTable(std::shared_ptr<UnitTable> unitTable)
{
    unitTable_ = std::move(unitTable);
}
void TimeSeries::setComponentTable(std::shared_ptr<ComponentTable> componentTable)
{
    componentTable_ = std::move(componentTable);
}
void TimeSeries::setMasterTimeTable(std::shared_ptr<TimeTable> table)
{
    masterTimeTable_ = std::move(table);
}

void TimeSeries::setDataFile(std::shared_ptr<SR3DataFile> dataFile, uint32_t fileId)
{
    dataFile_ = std::move(dataFile);
    fileId_ = fileId;
}

int32_t TimeSeries::firstOwnTimestep() const
{
    return masterTimeTable_ ? masterTimeTable_->getFirstTimestep().index : -1;
}

void TimeSeries::noteOriginsChanged()
{
    if (historyTable_ && !(changeFlags_ & OriginsChanged))
        historyTable_->append(makeHistoryRow(static_cast<uint32_t>(historyTable_->currentTimestep() + 1), groupPath_,
                                             ActionAddSource));
    changeFlags_ |= OriginsChanged;
}

void TimeSeries::setMaxOrigins(uint32_t count)
{
    if (count == 0)
        throw SR3Exception("Max of origins need to be > 0");
    originNames_.resize(count);
    noteOriginsChanged();
}

uint32_t TimeSeries::getNumberOfOrigins()
{
    return static_cast<uint32_t>(getOrigins().size());
}

void TimeSeries::setOriginName(uint32_t index, const std::string& name)
{
    originNames_.set(index, name);
    noteOriginsChanged();
}

void TimeSeries::setOriginNames(const std::vector<std::string>& names)
{
    if (names.empty() || (!originNames_.names().empty() && names.size() != originNames_.names().size()))
        return;
    originNames_.setAll(names);
    noteOriginsChanged();
}

const std::vector<std::string>& TimeSeries::getOrigins()
{
    if (!loaded_)
        load();
    if (!originsCache_.empty() && !(changeFlags_ & OriginsChanged))
        return originsCache_;
    originsCache_ = originNames_.names();
    if (parent_) {
        for (const std::string& name : parent_->getOriginsAtTimestep(firstOwnTimestep()))
            if (std::find(originsCache_.begin(), originsCache_.end(), name) == originsCache_.end())
                originsCache_.push_back(name);
    }
    return originsCache_;
}

std::vector<std::string> TimeSeries::getOriginsAtTimestep(int32_t)
{
    return originNames_.names();
}

void TimeSeries::setMaxVariables(int32_t count)
{
    if (count == 0)
        throw SR3Exception("Max of variables need to be > 0");
    maxVariables_ = static_cast<uint32_t>(count);
}

uint32_t TimeSeries::getNumberOfVariables()
{
    return static_cast<uint32_t>(getVariables().size());
}

TimeSeriesVariable TimeSeries::makeVariable(const std::string& keyword, const std::string& name,
                                            const NameRecordPtr& record) const
{
    TimeSeriesVariable variable(keyword, name);
    if (record) {
        variable.dimensionality = record->dimensions;
        if (unitTable_) {
            const UnitConversion conversion = unitTable_->getConversion(record->dimensions);
            variable.unitText = conversion.label;
            variable.gain = conversion.gain;
            variable.offset = conversion.offset;
        }
    }
    variable.attachNameRecord(record);
    return variable;
}

bool TimeSeries::addVariable(const std::string& keyword)
{
    if (keyword.empty())
        throw SR3Exception("Empty keyword cannot be added");
    if (getVariableIndexByKeyword(keyword) != -1) {
        std::printf("\n ===================== WARNING (from : SR3) ===================================\n"
                    "  Keyword [%s] has already been defined\n"
                    " ==============================================================================\n\n",
                    keyword.c_str());
        std::fflush(stdout);
        // A keyword is stored once; a second column for it would hold no values.
        return false;
    }
    if (storedVariables_.size() >= maxVariables_)
        throw SR3Exception(format("Maximum number of variables (%d) has been defined. Cannot add keyword [%s]",
                                  static_cast<int>(maxVariables_), keyword.c_str()));
    if (!dictionary_)
        throw SR3Exception("Dictionary is not set, cannot add keyword");
    const NameRecordPtr record = dictionary_->findByKeyword(keyword);
    if (!record || record->valueType == 0)
        throw SR3Exception(format("Unknown keyword [%s]", keyword.c_str()));
    dictionary_->markUsed(keyword);
    TimeSeriesVariable variable = makeVariable(keyword, dictionary_->getDisplayName(keyword), record);
    const uint32_t position = static_cast<uint32_t>(storedVariables_.size());
    variable.stored = true;
    variable.formulaCode = 0;
    variable.components = {position};
    keywordIndex_[keyword] = static_cast<int32_t>(position);
    storedVariables_.push_back(std::move(variable));
    changeFlags_ |= VariablesChanged;
    return true;
}

std::vector<std::string> TimeSeries::getStoredVariableKeywords()
{
    std::vector<std::string> keywords;
    for (const TimeSeriesVariable& v : getVariables())
        if (v.stored)
            keywords.push_back(v.keyword);
    return keywords;
}

int32_t TimeSeries::getVariableIndexByKeyword(const std::string& keyword)
{
    if (writerMode_) {
        auto it = keywordIndex_.find(keyword);
        return it == keywordIndex_.end() ? -1 : it->second;
    }
    const std::vector<TimeSeriesVariable>& list = getVariables();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].keyword == keyword)
            return static_cast<int32_t>(i);
    return -1;
}

std::vector<std::string> TimeSeries::getVariableNames()
{
    std::vector<std::string> names;
    for (const TimeSeriesVariable& v : getVariables())
        names.push_back(v.name);
    return names;
}

const std::vector<TimeSeriesVariable>& TimeSeries::getVariables()
{
    if (!loaded_)
        load();
    if (variables_.empty() || (changeFlags_ & VariablesChanged)) {
        buildVariableList();
        if (!writerMode_)
            addDerivedVariables();
    }
    return variables_;
}

int32_t TimeSeries::getVariableIndexByName(const std::string& name)
{
    const std::vector<TimeSeriesVariable>& list = getVariables();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

const TimeSeriesVariable& TimeSeries::getVariable(uint32_t index)
{
    if (index == 0xFFFFFFFFu || index >= storedVariables_.size())
        throw std::runtime_error("Invalid variable index");
    return storedVariables_[index];
}

void TimeSeries::buildVariableList()
{
    variables_ = storedVariables_;
    if (!parent_)
        return;
    for (const TimeSeriesVariable& v : parent_->getVariables()) {
        if (!v.stored)
            continue;
        const bool present = std::any_of(variables_.begin(), variables_.end(),
                                         [&v](const TimeSeriesVariable& own) { return own.name == v.name; });
        if (present)
            continue;
        TimeSeriesVariable copy = v;
        copy.stored = true;
        copy.formulaCode = 0;
        copy.components = {static_cast<uint32_t>(variables_.size())};
        if (dictionary_)
            dictionary_->markUsed(copy.keyword);
        variables_.push_back(std::move(copy));
    }
}

void TimeSeries::refreshUnits()
{
    if (!unitTable_)
        return;
    for (TimeSeriesVariable& v : variables_) {
        const UnitConversion conversion = unitTable_->getConversion(v.dimensionality);
        v.unitText = conversion.label;
        v.gain = conversion.gain;
        v.offset = conversion.offset;
    }
}

void TimeSeries::addTimeSlice(int32_t timestep, const TimeSlice& slice)
{
    const size_t origins = originNames_.names().size();
    if (slice.originCount > origins)
        throw SR3Exception(format("TimeSlice %d has %d origins where no more than %d were expected", timestep,
                                  static_cast<int>(slice.originCount), static_cast<int>(origins)));
    if (slice.variableCount != maxVariables_)
        throw SR3Exception(format("TimeSlice %d has %d variables where %d were expected", timestep,
                                  static_cast<int>(slice.variableCount), static_cast<int>(maxVariables_)));
    timesteps_.push_back(static_cast<uint32_t>(timestep));
    if (historyTable_ && !(changeFlags_ & TimestepsChanged))
        historyTable_->append(
            makeHistoryRow(static_cast<uint32_t>(historyTable_->currentTimestep()), groupPath_, ActionAddData));
    changeFlags_ |= TimestepsChanged;
    dataFile_->postTask(std::make_shared<Tasks::WriteTimeSlice>(fileId_, slice, groupPath_, compressionLevel_));
}

void TimeSeries::load()
{
    if (writerMode_ || loaded_ || !dataFile_ || groupPath_.empty())
        return;
    if (parent_)
        parent_->load();
    auto task = std::make_shared<Tasks::ReadMethodWithGroup<TimeSeries>>(fileId_, *this, groupPath_);
    auto done = task->future();
    dataFile_->postTask(task);
    done.get();
}

void TimeSeries::readFromGroup(const GroupPtr& group)
{
    if (loaded_)
        return;
    readTimesteps(group);
    readOrigins(group);
    readVariables(group);
    loaded_ = true;
}

void TimeSeries::readTimesteps(const GroupPtr& group)
{
    try {
        ErrorPrintingOff quiet;
        try {
            const H5::DataSet dataSet = group->openDataSet("Timesteps");
            const uint64_t n = checkedExtent(dataSet, groupPath_ + "Timesteps");
            std::vector<uint32_t> steps(n, 0);
            if (n != 0)
                dataSet.read(steps.data(), H5::PredType::NATIVE_UINT32);
            timesteps_ = std::move(steps);
            changeFlags_ &= ~TimestepsChanged;
        } catch (const H5::GroupIException&) {
        }
    } catch (const H5::Exception& e) {
        throw SR3Exception(format("Read exception reading [%s%s] [%s]", groupPath_.c_str(), "Timesteps",
                                  SR3Exception(e).what()));
    } catch (const SR3Exception&) {
        throw;
    } catch (...) {
        std::printf("Unhandled exception reading timestep data\n");
        throw;
    }
    if (masterTimeTable_ && unitTable_ && dictionary_)
        formulaTable_ = std::make_shared<TimeSeriesFormulaTable>(unitTable_, dictionary_, masterTimeTable_, timesteps_);
}

void TimeSeries::readOrigins(const GroupPtr& group)
{
    try {
        originNames_.read(*group);
        changeFlags_ &= ~OriginsChanged;
    } catch (const H5::GroupIException&) {
    } catch (const H5::Exception& e) {
        throw SR3Exception(e, "sr3core\\src\\timeseries", 417);
    } catch (const SR3Exception&) {
        throw;
    } catch (...) {
        std::printf("Unhandled exception reading origin data\n");
        throw;
    }
}

void TimeSeries::readVariables(const GroupPtr& group)
{
    try {
        ErrorPrintingOff quiet;
        StringVectorDataSet names("Variables", StringVectorDataSet::fittedWidth);
        const std::vector<std::string> keywords = names.read(*group);
        maxVariables_ = static_cast<uint32_t>(keywords.size());
        if (dictionary_)
            dictionary_->markUsed(keywords);
        storedVariables_.clear();
        for (size_t column = 0; column < keywords.size(); ++column) {
            const std::string& keyword = keywords[column];
            const NameRecordPtr record = dictionary_ ? dictionary_->findByKeyword(keyword) : nullptr;
            // A keyword the dictionary does not know stays a variable of its
            // own (named by its keyword, not converted), so that every later
            // variable keeps its column in "Data".
            TimeSeriesVariable variable =
                makeVariable(keyword, record ? dictionary_->getDisplayName(keyword) : keyword, record);
            variable.stored = true;
            variable.formulaCode = 0;
            variable.components = {static_cast<uint32_t>(column)};
            storedVariables_.push_back(std::move(variable));
        }
        buildVariableList();
        addDerivedVariables();
        changeFlags_ &= ~VariablesChanged;
    } catch (const H5::GroupIException&) {
    } catch (const H5::Exception& e) {
        throw SR3Exception(e, "sr3core\\src\\timeseries", 844);
    } catch (const SR3Exception&) {
        throw;
    } catch (...) {
        std::printf("Unhandled exception reading variable data\n");
        throw;
    }
}

void TimeSeries::writeToGroup(const GroupPtr& group)
{
    if (changeFlags_ & OriginsChanged) {
        originNames_.write(*group);
        changeFlags_ &= ~OriginsChanged;
    }
    if (changeFlags_ & VariablesChanged) {
        StringVectorDataSet names("Variables", StringVectorDataSet::fittedWidth);
        names.setAll(getStoredVariableKeywords());
        names.write(*group);
        changeFlags_ &= ~VariablesChanged;
    }
    if ((changeFlags_ & TimestepsChanged) && !timesteps_.empty()) {
        writeTimesteps(group);
        changeFlags_ &= ~TimestepsChanged;
    }
}

void TimeSeries::writeTimesteps(const GroupPtr& group)
{
    const hsize_t n = timesteps_.size();
    H5::DataSet dataSet;
    bool exists = true;
    {
        ErrorPrintingOff quiet;
        try {
            dataSet = group->openDataSet("Timesteps");
        } catch (const H5::GroupIException&) {
            exists = false;
        }
    }
    if (exists) {
        hsize_t m = 0;
        dataSet.getSpace().getSimpleExtentDims(&m);
        if (n <= m)
            return;
        dataSet.extend(&n);
        H5::DataSpace fileSpace = dataSet.getSpace();
        const hsize_t count = n - m;
        fileSpace.selectHyperslab(H5S_SELECT_SET, &count, &m);
        const H5::DataSpace memorySpace(1, &count);
        dataSet.write(timesteps_.data() + m, H5::PredType::NATIVE_UINT32, memorySpace, fileSpace);
        return;
    }
    const hsize_t maxDims = H5S_UNLIMITED;
    H5::DSetCreatPropList props;
    const hsize_t chunk = 1000;
    props.setChunk(1, &chunk);
    dataSet = group->createDataSet("Timesteps", H5::PredType::NATIVE_UINT32, H5::DataSpace(1, &n, &maxDims), props);
    dataSet.write(timesteps_.data(), H5::PredType::NATIVE_UINT32);
}

void TimeSeries::finalWriteToGroup(const GroupPtr&)
{
}

bool TimeSeries::hasData()
{
    if (!loaded_)
        load();
    if (parent_ && parent_->hasData())
        return true;
    if (getTimesteps().empty())
        return false;
    return dataFile_ && dataFile_->hasDataSet(fileId_, withTrailingSlash(groupPath_) + "Data");
}

std::vector<uint32_t> TimeSeries::getTimesteps()
{
    if (!loaded_)
        load();
    std::vector<uint32_t> result = timesteps_;
    if (!parent_)
        return result;
    const std::vector<uint32_t> parentSteps = parent_->getTimesteps();
    if (parentSteps.empty())
        return result;
    const int32_t a = firstOwnTimestep();
    size_t n = 0;
    while (n < parentSteps.size()) {
        const uint32_t s = parentSteps[n];
        if (a >= 0 && s >= static_cast<uint32_t>(a))
            break;
        if (!result.empty() && s >= result.front())
            break;
        ++n;
    }
    result.insert(result.begin(), parentSteps.begin(), parentSteps.begin() + static_cast<ptrdiff_t>(n));
    return result;
}

std::vector<double> TimeSeries::readValuesAtTimestepRow(int32_t variable, int32_t row)
{
    auto task = std::make_shared<Tasks::ReadRawValuesForTimestep>(fileId_, groupPath_, variable, row);
    auto result = task->future();
    dataFile_->postTask(task);
    return result.get();
}

} // namespace SR3Core
