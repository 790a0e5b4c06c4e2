// Spatial properties of an SR3 file: stored properties, derived grid
// properties and formula properties, over the restart chain.

#include <sr3access/core/SR3File.h>

#include <sr3access/core/Dictionary.h>
#include <sr3access/core/FormulaTables.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/ResultTables.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "Format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace SR3Core {

namespace {

// Formula properties built on formula properties: a bound on the nesting
// guards against definitions that refer to each other.
constexpr int maxFormulaDepth = 32;

std::string withoutComponentMark(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "$C") == 0) {
            ++i;
            continue;
        }
        result += text[i];
    }
    return result;
}

bool isSixDigits(const std::string& name)
{
    return name.size() == 6 && std::all_of(name.begin(), name.end(), ::isdigit);
}

std::vector<uint32_t> truncatedBefore(const std::vector<uint32_t>& steps, uint32_t limit)
{
    std::vector<uint32_t> result;
    for (uint32_t s : steps) {
        if (s >= limit)
            break;
        result.push_back(s);
    }
    return result;
}

} // namespace

std::string escapeDataSetName(const std::string& keyword)
{
    std::string result;
    for (char c : keyword)
        result += c == '/' ? std::string("%2F") : std::string(1, c);
    return result;
}

std::string unescapeDataSetName(const std::string& name)
{
    std::string result;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 3, "%2F") == 0) {
            result += '/';
            i += 2;
        } else {
            result += name[i];
        }
    }
    return result;
}

std::string SR3File::getDataSetPath(uint32_t timestep, const std::string& keyword)
{
    return format("%s/%06u/", "SpatialProperties", timestep) + escapeDataSetName(keyword);
}

SpatialProperty SR3File::makeSpatialProperty(const std::string& keyword, const NameRecord& record,
                                             SpatialPropertyType type) const
{
    const std::string name = type == SpatialPropertyType::Stored ? dictionary_->getDisplayName(keyword) : record.name;
    SpatialProperty property(keyword, name);
    property.colorScale[0] = record.startHue;
    property.colorScale[1] = record.endHue;
    property.dimensionalities = record.dimensions;
    if (record.packing >= 1 && record.packing <= 3)
        property.packing = record.packing;
    else
        property.packing = type == SpatialPropertyType::Grid ? 1 : type == SpatialPropertyType::Formula ? 2 : 0;
    const UnitConversion conversion = unitTable_->getConversion(property.dimensionalities);
    property.unitString = conversion.label;
    if (type == SpatialPropertyType::Stored) {
        property.gain = conversion.gain;
        property.offset = conversion.offset;
    }
    const StatisticsTableStruct statistics = statisticsTable_->find(keyword);
    property.minimum = statistics.minimum;
    property.maximum = statistics.maximum;
    property.type = type;
    property.dataType = record.valueType == 3 ? 1 : 0;
    return property;
}

void SR3File::registerSpatialProperty(const std::string& keyword, const std::shared_ptr<NameRecord>& record,
                                      uint32_t timestep, SpatialPropertyType type)
{
    if (!record)
        return;
    auto it = spatialProperties_.find(keyword);
    if (it == spatialProperties_.end()) {
        SpatialProperty property = makeSpatialProperty(keyword, *record, type);
        dictionary_->markUsed(keyword);
        property.timesteps.push_back(timestep);
        spatialProperties_.emplace(keyword, std::move(property));
        return;
    }
    std::vector<uint32_t>& steps = it->second.timesteps;
    if (std::find(steps.begin(), steps.end(), timestep) == steps.end())
        steps.push_back(timestep);
}

void SR3File::discoverSpatialProperties()
{
    if (spatialPropertiesDiscovered_)
        return;
    spatialPropertiesDiscovered_ = true;
    if (getVersionNumber() >= 10004)
        discoverFromHistory();
    else
        discoverByScanning();
    if (parentRun_)
        addParentPropertiesAtSharedGrids();
    addFormulaSpatialProperties();
    for (auto& [keyword, property] : spatialProperties_)
        std::sort(property.timesteps.begin(), property.timesteps.end());
}

bool SR3File::discoverFromHistory()
{
    try {
        if (!dataFile_->hasGroup(fileId_, "SpatialProperties"))
            return false;
        readTable(*statisticsTable_, "SpatialProperties");
        const std::shared_ptr<HistoryTable> history = getHistoryTable();
        const uint32_t restart = static_cast<uint32_t>(getRestartIndex());
        for (const HistoryStruct& row : history->rows()) {
            if (row.category != CategorySpatProp && row.category != CategoryGrid)
                continue;
            if (row.action == ActionAddData || row.action == ActionAddSource) {
                const std::string keyword = row.getContext();
                const NameRecordPtr record = dictionary_->findByKeyword(keyword);
                dictionary_->markUsed(keyword);
                registerSpatialProperty(keyword, record, row.timestep, SpatialPropertyType::Stored);
            } else if (row.action == ActionAddGrid && row.timestep >= restart) {
                for (const DerivedGridProperty& derived : derivedGridPropertyTable()) {
                    dictionary_->markUsed(derived.keyword);
                    registerSpatialProperty(derived.keyword, dictionary_->findByName(derived.name), row.timestep,
                                            SpatialPropertyType::Grid);
                }
            }
        }
        return true;
    } catch (const SR3Exception&) {
        spatialProperties_.clear();
        return false;
    }
}

void SR3File::discoverByScanning()
{
    try {
        const std::vector<std::string> names = dataFile_->getGroupContents(fileId_, "SpatialProperties");
        if (names.empty())
            return;
        readTable(*statisticsTable_, "SpatialProperties");
        const int32_t restart = getRestartIndex();
        for (const std::string& name : names) {
            if (!isSixDigits(name))
                continue;
            const uint32_t t = static_cast<uint32_t>(std::strtoul(name.c_str(), nullptr, 10));
            for (const std::string& member :
                 dataFile_->getGroupContents(fileId_, format("%s/%s", "SpatialProperties", name.c_str()))) {
                if (member != "GRID") {
                    const std::string keyword = unescapeDataSetName(member);
                    const NameRecordPtr record = dictionary_->findByKeyword(keyword);
                    if (record && record->packing != 0)
                        registerSpatialProperty(keyword, record, t, SpatialPropertyType::Stored);
                } else if (static_cast<int64_t>(t) >= restart) {
                    for (const DerivedGridProperty& derived : derivedGridPropertyTable())
                        registerSpatialProperty(derived.keyword, dictionary_->findByName(derived.name), t,
                                                SpatialPropertyType::Grid);
                }
            }
        }
    } catch (const SR3Exception&) {
    }
}

void SR3File::addParentPropertiesAtSharedGrids()
{
    loadGridDefinitions();
    parentRun_->discoverSpatialProperties();
    const uint32_t r = static_cast<uint32_t>(getMasterTimeTable()->getFirstTimestep().index);
    for (const GridDefinitionEntry& entry : gridDefinitions_) {
        const uint32_t g = static_cast<uint32_t>(entry.timestep);
        if (g >= r)
            continue;
        for (const auto& [keyword, parentProperty] : parentRun_->spatialProperties_) {
            const std::vector<uint32_t>& steps = parentProperty.timesteps;
            if (std::find(steps.begin(), steps.end(), g) == steps.end())
                continue;
            SpatialProperty copy = parentProperty;
            copy.timesteps = truncatedBefore(copy.timesteps, r);
            spatialProperties_.emplace(keyword, std::move(copy));
        }
    }
}

std::vector<SpatialProperty> SR3File::getSpatialProperties()
{
    discoverSpatialProperties();
    std::vector<SpatialProperty> list;
    for (const auto& [keyword, property] : spatialProperties_)
        list.push_back(property);
    if (!parentRun_)
        return list;
    const std::vector<SpatialProperty> parentList = parentRun_->getSpatialProperties();
    const int32_t first = getMasterTimeTable()->ownRowCount() > 0 ? getMasterTimeTable()->getFirstTimestep().index : -1;
    const uint32_t r = static_cast<uint32_t>(first);
    for (SpatialProperty copy : parentList) {
        copy.timesteps = truncatedBefore(copy.timesteps, r);
        copy.unitString =
            unitTable_->getConversion(copy.dimensionalities, OutputToOutput(*parentRun_->unitTable_, *unitTable_)).label;
        auto same = std::find_if(list.begin(), list.end(),
                                 [&copy](const SpatialProperty& p) { return p.name == copy.name; });
        if (same == list.end())
            list.push_back(std::move(copy));
        else
            same->mergeTimesteps(copy.timesteps);
    }
    return list;
}

std::vector<uint32_t> SR3File::getTimestepsForAllSpatialProperties()
{
    discoverSpatialProperties();
    std::vector<uint32_t> steps;
    for (const auto& [keyword, property] : spatialProperties_)
        steps.insert(steps.end(), property.timesteps.begin(), property.timesteps.end());
    if (parentRun_) {
        const uint32_t restart = static_cast<uint32_t>(getRestartIndex());
        for (const SpatialProperty& p : parentRun_->getSpatialProperties())
            for (uint32_t s : p.timesteps)
                if (s < restart)
                    steps.push_back(s);
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

std::vector<float> SR3File::getSpatialPropertyData(SpatialProperty& property, uint32_t timestep)
{
    return spatialPropertyData(property, timestep, 0);
}

std::vector<float> SR3File::spatialPropertyData(SpatialProperty& property, uint32_t timestep, int depth)
{
    std::vector<float> values;
    double gain = property.gain;
    double offset = property.offset;
    if (parentRun_ && timestep < static_cast<uint32_t>(getRestartIndex())) {
        values = parentRun_->spatialPropertyData(property, timestep, depth);
        const UnitConversion conversion =
            unitTable_->getConversion(property.dimensionalities, OutputToOutput(*parentRun_->unitTable_, *unitTable_));
        gain = conversion.gain;
        offset = conversion.offset;
    } else {
        switch (property.type) {
        case SpatialPropertyType::Stored:
            values = readStoredPropertyData(property, timestep);
            break;
        case SpatialPropertyType::Grid:
            values = computeGridPropertyData(property, timestep);
            break;
        case SpatialPropertyType::Formula:
            return computeFormulaPropertyData(property, timestep, depth);
        default:
            return {};
        }
        if (unitTable_->isModified()) {
            const UnitConversion conversion = unitTable_->getConversion(property.dimensionalities);
            property.gain = conversion.gain;
            property.offset = conversion.offset;
            property.unitString = conversion.label;
        }
        gain = property.gain;
        offset = property.offset;
    }
    if (property.type != SpatialPropertyType::Formula && (gain != 1.0 || offset != 0.0))
        for (float& v : values)
            v = static_cast<float>(static_cast<double>(v) * gain + offset);
    return values;
}

std::vector<float> SR3File::readStoredPropertyData(const SpatialProperty& property, uint32_t timestep)
{
    try {
        const std::string path = getDataSetPath(timestep, property.keyword);
        if (property.dataType == 1) {
            const std::vector<int32_t> integers = dataFile_->readOneDimDataSet<int32_t>(fileId_, path);
            return std::vector<float>(integers.begin(), integers.end());
        }
        // Read into room for the spatial storage of the grid, so that the values
        // can be spread to it in place.
        size_t room = 0;
        try {
            if (std::shared_ptr<GridDefinition> grid = getGridDefinitionForTimestep(timestep))
                room = std::max(grid->spatialSize(), grid->completeSize());
        } catch (const SR3Exception&) {
        }
        if (room == 0)
            return dataFile_->readOneDimDataSet<float>(fileId_, path);
        std::vector<float> values(room);
        const uint64_t length = dataFile_->readOneDimDataSet<float>(fileId_, path, values.data(), room);
        if (length > room)
            return dataFile_->readOneDimDataSet<float>(fileId_, path);
        values.resize(static_cast<size_t>(length));
        return values;
    } catch (const SR3Exception&) {
        throw SR3Exception(format("Property %s does not exist at timestep %d", property.name.c_str(),
                                  static_cast<int>(timestep)));
    }
}

std::vector<float> SR3File::computeGridPropertyData(SpatialProperty& property, uint32_t timestep)
{
    std::shared_ptr<GridDefinition> grid = getGridDefinitionForTimestep(timestep);
    if (!grid)
        return {};
    std::vector<float> values;
    grid->GetStructuralProperty(property.keyword, values);
    updateMinMax(property, *grid, values);
    return values;
}

void SR3File::updateMinMax(SpatialProperty& property, GridDefinition& grid, const std::vector<float>& values)
{
    const std::vector<uint32_t>& table = grid.completeToPacked();
    auto widen = [&](uint32_t j, double& minimum, double& maximum) {
        if (j >= table.size())
            return;
        const uint32_t s = table[j];
        if (s == noIndex || s >= values.size())
            return;
        const double v = values[s];
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    };
    for (const GridInfo& info : grid.grids()) {
        if (property.type == SpatialPropertyType::Grid) {
            for (uint32_t j = info.firstCompleteIndex; j <= info.lastCompleteIndex && j < table.size(); ++j)
                widen(j, property.minimum, property.maximum);
            continue;
        }
        const uint32_t firstEnd = info.hasFractureBlocks ? info.fractureStart : info.lastCompleteIndex + 1;
        for (uint32_t j = info.firstCompleteIndex; j < firstEnd && j < table.size(); ++j)
            widen(j, property.minimum, property.maximum);
        if (info.hasFractureBlocks)
            for (uint32_t j = info.fractureStart; j <= info.lastCompleteIndex && j < table.size(); ++j)
                widen(j, property.secondMinimum, property.secondMaximum);
    }
}

const SpatialProperty* SR3File::findSpatialProperty(const std::string& keyword, const std::string& name) const
{
    auto it = spatialProperties_.find(keyword);
    if (it == spatialProperties_.end())
        it = spatialProperties_.find(name);
    return it == spatialProperties_.end() ? nullptr : &it->second;
}

bool SR3File::resolveFormulaParameters(const std::vector<std::string>& names, std::vector<std::string>& keys) const
{
    keys.clear();
    for (const std::string& n : names) {
        const NameRecordPtr record = dictionary_->findByName(n);
        const std::string k1 = withoutComponentMark(record ? record->keyword : n);
        const std::string k2 = withoutComponentMark(n);
        if (spatialProperties_.count(k1))
            keys.push_back(k1);
        else if (spatialProperties_.count(k2))
            keys.push_back(k2);
        else
            return false;
    }
    return true;
}

void SR3File::addFormulaSpatialProperty(const NameRecord& record, int32_t number, const std::vector<std::string>& keys)
{
    const std::string key = withoutComponentMark(record.name);
    SpatialProperty property = makeSpatialProperty(key, record, SpatialPropertyType::Formula);
    property.stored = false;
    property.formulaNumber = number;
    property.formulaParameters = keys;
    spatialProperties_.emplace(key, std::move(property));
}

void SR3File::addFormulaSpatialProperties()
{
    SpatialPropertyFormulaTable formulas(unitTable_, nullptr);
    dictionary_->resolveDerived();
    size_t added = 1;
    while (added != 0) {
        added = 0;
        dictionary_->forEachUsed([&](const NameRecordPtr& record) {
            if (record->usage != 2)
                return;
            if (findSpatialProperty(record->keyword, record->name))
                return;
            for (const Formula& formula : record->formulas) {
                if (!formulas.has(formula.number) || record->name.find("$C") != std::string::npos)
                    continue;
                std::vector<std::string> keys;
                if (!resolveFormulaParameters(formula.parameters, keys))
                    continue;
                addFormulaSpatialProperty(*record, formula.number, keys);
                ++added;
                return;
            }
        });
    }
    for (auto& [keyword, property] : spatialProperties_)
        if (!property.stored)
            computeFormulaTimesteps(property, 0);
}

void SR3File::computeFormulaTimesteps(SpatialProperty& property, int depth)
{
    if (depth > maxFormulaDepth)
        return;
    const uint32_t first = static_cast<uint32_t>(getMasterTimeTable()->getFirstTimestep().index);
    if (!property.timesteps.empty() && property.timesteps.back() >= first)
        return;
    for (const std::string& key : property.formulaParameters) {
        auto it = spatialProperties_.find(key);
        if (it == spatialProperties_.end())
            continue;
        SpatialProperty input = it->second;
        if (!input.stored && &it->second != &property)
            computeFormulaTimesteps(input, depth + 1);
        property.addTimesteps(input.timesteps);
    }
}

std::vector<float> SR3File::computeFormulaPropertyData(SpatialProperty& property, uint32_t timestep, int depth)
{
    if (depth > maxFormulaDepth)
        return {};
    try {
        std::shared_ptr<GridDefinition> grid = getGridDefinitionForTimestep(timestep);
        // Every input is read before the calculator is taken from the table,
        // so an input computed by the same formula cannot reset it mid-way.
        struct Input {
            std::vector<float> values;
            std::vector<int8_t> dimensions;
            int32_t packing;
            std::shared_ptr<GridDefinition> grid;
        };
        std::vector<std::optional<Input>> inputs;
        std::shared_ptr<GridDefinition> lastGrid = grid;
        for (const std::string& key : property.formulaParameters) {
            auto it = spatialProperties_.find(key);
            if (it == spatialProperties_.end()) {
                inputs.emplace_back();
                continue;
            }
            SpatialProperty copy = it->second;
            uint32_t m = timestep;
            if (!copy.timesteps.empty()) {
                auto at = std::lower_bound(copy.timesteps.begin(), copy.timesteps.end(), timestep);
                m = at == copy.timesteps.end() ? copy.timesteps.back() : *at;
            }
            std::shared_ptr<GridDefinition> inputGrid = getGridDefinitionForTimestep(m);
            std::vector<float> values = spatialPropertyData(copy, m, depth + 1);
            inputs.push_back(Input{std::move(values), copy.dimensionalities, copy.packing, inputGrid});
            lastGrid = inputGrid;
        }
        SpatialPropertyFormulaTable formulas(unitTable_, grid);
        std::shared_ptr<SpatialPropertyFormulaCalculator> calculator =
            formulas.find(property.formulaNumber, property.dimensionalities);
        calculator->resultStorage = property.packing;
        for (size_t i = 0; i < inputs.size(); ++i)
            if (inputs[i])
                calculator->addInput(static_cast<uint32_t>(i), std::move(inputs[i]->values), inputs[i]->dimensions,
                                     inputs[i]->packing, inputs[i]->grid);
        if (!calculator->isReady())
            return {};
        std::vector<float> result = calculator->calculateProperty();
        if (lastGrid)
            updateMinMax(property, *lastGrid, result);
        return result;
    } catch (const SR3Exception& e) {
        throw SR3Exception(format("%s for [%s]", e.what(), property.name.c_str()));
    }
}

} // namespace SR3Core
