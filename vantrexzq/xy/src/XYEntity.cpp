#include <zqxy/XYEntity.h>

#include <zqxy/Collection.h>
#include <zqxy/GridViewService.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/PlotStyleService.h>

#include "TextFormat.h"

#include <zqcorebase/DateUtils.h>

#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int kMaxVariables = 32000;
constexpr double kDayNumberStart = 1721119.0;

bool validArguments(int rows, int variables)
{
    return rows > 0 && variables >= 1 && variables <= kMaxVariables;
}

} // namespace

XYEntity::XYEntity(int kind, int rowsToReserve, int variableCount, Collection* owner)
    : XYValueRows(rowsToReserve, variableCount), m_owner(owner)
{
    if (validArguments(rowsToReserve, variableCount)) {
        m_kind = kind;
        m_level = isChainedKind(kind) ? 1 : 0;
    }
}

XYEntity::~XYEntity()
{
    deleteChainBehind();
    detach();
    setUsedFlag(false);
    m_kind = 0;
}

void XYEntity::deleteChainBehind()
{
    std::unique_ptr<XYEntity> member = std::move(m_next);
    while (member) {
        std::unique_ptr<XYEntity> following = std::move(member->m_next);
        member->m_previous = nullptr;
        member.reset();
        member = std::move(following);
    }
}

void XYEntity::detach()
{
    if (m_previous && m_previous->m_next.get() == this)
        (void)m_previous->m_next.release();
    m_previous = nullptr;
}

void XYEntity::clear()
{
    deleteChainBehind();
    const std::string oldName = m_name;
    m_name.clear();
    m_subName.clear();
    // A member stays in its chain: the one before owns it.
    if (!m_previous)
        detach();
    m_kind = 0;
    setUsed(false);
    if (m_owner && m_slot >= 0)
        m_owner->entityRenamed(*this, oldName);
}

void XYEntity::setName(const std::string& name)
{
    const std::string oldName = m_name;
    m_name = xytext::trimmed(name);
    if (m_owner && m_slot >= 0 && oldName != m_name)
        m_owner->entityRenamed(*this, oldName);
}

void XYEntity::setSubName(const std::string& subName)
{
    m_subName = xytext::trimmed(subName);
}

void XYEntity::setUsed(bool used)
{
    if (used == isUsed())
        return;
    setUsedFlag(used);
    if (m_owner && m_slot >= 0)
        m_owner->entityUseChanged(*this);
}

void XYEntity::setNameAndKeys(const std::string& name, int key0, int i, int j, int k, int key4)
{
    setName(name);
    m_key0 = key0;
    m_cellI = i;
    m_cellJ = j;
    m_cellK = k;
    m_key4 = key4;
    setUsed(name.find("+:+:") == std::string::npos);
}

void XYEntity::setCell(int i, int j, int k)
{
    m_cellI = i;
    m_cellJ = j;
    m_cellK = k;
}

bool XYEntity::getCell(int& i, int& j, int& k) const
{
    i = m_cellI;
    j = m_cellJ;
    k = m_cellK;
    return m_cellI > 0;
}

double XYEntity::setDepthFromLayer()
{
    m_depth = static_cast<float>(m_cellK);
    return m_depth;
}

XYEntity* XYEntity::getLink(int which) const
{
    return which == 1 ? m_next.get() : m_previous;
}

bool XYEntity::isPlainKind() const
{
    return m_kind != OriginWellAllocs && m_kind != OriginWellPatterns;
}

bool XYEntity::matchesCurrentGrid() const
{
    const XYGridViewInterface* grid = xyGridView();
    const bool hasGrid = grid && grid->hasCurrentGrid();
    if (hasGrid && 2 * grid->currentGridFirstElementCount() != rowCount())
        return false;
    if (!m_rowMarkers.empty())
        return static_cast<int>(m_rowMarkers.size()) == rowCount();
    return hasGrid && grid->currentGridDisplayFlag();
}

// ---- names and keys -----------------------------------------------------------

std::string XYEntity::levelSuffix() const
{
    if (m_level <= 0)
        return "";
    const auto levelText = [this] {
        char text[32];
        std::snprintf(text, sizeof text, " -%.2d", m_level);
        return std::string(text);
    };
    switch (m_kind) {
    case OriginCompletions:
        if (!m_subName.empty())
            return ":" + m_subName;
        if (m_cellI > 0) {
            std::string text = ": (" + std::to_string(m_cellI) + "," + std::to_string(m_cellJ) + "," +
                               std::to_string(m_cellK);
            if (m_key0 > 0)
                text += "," + std::to_string(m_key0);
            return text + ")";
        }
        return levelText();
    case OriginSegments:
        return m_subName.empty() ? "" : ":" + m_subName;
    case OriginBranches:
        return levelText();
    case OriginRft:
        if (m_date == 0.0 || xyStyleOption(OptionTimesAsDays) != 0)
            return " on day " + std::to_string(static_cast<long long>(m_time));
        return " on " + formatJulianDay(std::trunc(m_date));
    default:
        return "";
    }
}

std::string XYEntity::displayName() const
{
    return m_name + levelSuffix();
}

std::string XYEntity::displayNameFitted(int width) const
{
    const std::string suffix = levelSuffix();
    const int room = width - static_cast<int>(suffix.size());
    if (room > 0 && static_cast<int>(m_name.size()) > room)
        return m_name.substr(0, static_cast<std::size_t>(room)) + suffix;
    return m_name + suffix;
}

std::string XYEntity::nameWithChainCount() const
{
    if (m_kind == OriginCompletions || m_kind == OriginSegments || m_kind == OriginBranches)
        return m_name + " (" + std::to_string(head()->chainLength()) + ")";
    return m_name;
}

bool XYEntity::isComputed() const
{
    return m_name == "Sum" || m_name == "Avg";
}

std::string XYEntity::nameAndLevel(int& level) const
{
    if (isComputed()) {
        level = 0;
        return "Computed";
    }
    level = m_level;
    return m_name;
}

std::string XYEntity::nameAndLevelRef(int& level) const
{
    level = m_level;
    return m_name;
}

std::string XYEntity::nameLevelKind(int& level, int& kind) const
{
    level = m_level;
    kind = m_kind;
    return m_name;
}

std::string XYEntity::plainKey() const
{
    if (isComputed())
        return "Computed,0,0";
    return m_name + "," + std::to_string(m_level) + "," + std::to_string(m_kind);
}

std::string XYEntity::key() const
{
    if (!isComputed() && m_kind == OriginRft)
        return m_name + "," + xytext::formatDouble(m_date > 0.0 ? m_date : m_time) + "," + std::to_string(m_kind);
    return plainKey();
}

std::string XYEntity::timeLabel(bool daysOnly) const
{
    if (daysOnly || m_date == 0.0)
        return xytext::formatDouble(m_time);
    return formatJulianDay(m_date);
}

// ---- time and date ------------------------------------------------------------

void XYEntity::setDate(double date)
{
    m_date = date > 0.0 && date < kDayNumberStart ? julianDayFromDecimalYear(date) : date;
}

void XYEntity::setDate(int day, int month, int year)
{
    m_date = julianDayFromDate(day, month, year);
}

// ---- chains -------------------------------------------------------------------

XYEntity* XYEntity::head()
{
    XYEntity* entity = this;
    while (entity->m_previous)
        entity = entity->m_previous;
    return entity;
}

const XYEntity* XYEntity::head() const
{
    const XYEntity* entity = this;
    while (entity->m_previous)
        entity = entity->m_previous;
    return entity;
}

int XYEntity::chainLength() const
{
    if (!isChainedKind(m_kind))
        return 0;
    int length = 0;
    for (const XYEntity* entity = head(); entity; entity = entity->m_next.get())
        ++length;
    return length;
}

int XYEntity::chainPosition() const
{
    if (!isChainedKind(m_kind))
        return 0;
    int position = 1;
    for (const XYEntity* entity = m_previous; entity; entity = entity->m_previous)
        ++position;
    return position;
}

XYEntity* XYEntity::appendMember(int level)
{
    XYEntity* last = this;
    while (last->m_next)
        last = last->m_next.get();
    const XYEntity* first = head();
    auto member = std::make_unique<XYEntity>(first->m_kind, std::max(1, first->rowCount()),
                                             std::max(1, first->getVariableCount()), first->m_owner);
    member->m_kind = first->m_kind;
    if (member->getVariableCount() != first->getVariableCount())
        member->setVariableCount(first->getVariableCount());
    member->m_level = level;
    member->m_previous = last;
    last->m_next = std::move(member);
    return last->m_next.get();
}

XYEntity* XYEntity::getChainMember(int n)
{
    if (!isChainedKind(m_kind) || n <= 1)
        return this;
    XYEntity* entity = this;
    for (int position = 2; position <= n; ++position) {
        if (!entity->m_next) {
            XYEntity* member = entity->appendMember(position);
            member->setNameAndKeys(m_name, m_key0, m_cellI, m_cellJ, m_cellK, m_key4);
            if (m_kind == OriginRft)
                return member;
        }
        entity = entity->m_next.get();
    }
    return entity;
}

XYEntity* XYEntity::getChainMemberAt(int n) const
{
    if (n < 1)
        return nullptr;
    const XYEntity* entity = this;
    for (int position = 1; entity && position < n; ++position)
        entity = entity->m_next.get();
    return const_cast<XYEntity*>(entity);
}

XYEntity* XYEntity::findOrAddSubEntity(const std::string& subName, const std::string& name, bool& added)
{
    added = false;
    XYEntity* last = this;
    for (XYEntity* entity = this; entity; entity = entity->m_next.get()) {
        if (entity->m_subName == subName)
            return entity;
        last = entity;
    }
    added = true;
    XYEntity* member = appendMember(last->m_level + 1);
    member->setName(name);
    member->setSubName(subName);
    member->setUsed(true);
    return member;
}

XYEntity* XYEntity::findOrAddSubEntityByCell(int i, int j, int k, int key0, bool& added)
{
    added = false;
    XYEntity* last = this;
    for (XYEntity* entity = this; entity; entity = entity->m_next.get()) {
        if (entity->m_cellI == i && entity->m_cellJ == j && entity->m_cellK == k && entity->m_key0 == key0)
            return entity;
        last = entity;
    }
    added = true;
    XYEntity* member = appendMember(last->m_level + 1);
    member->setNameAndKeys(m_name, key0, i, j, k, m_key4);
    return member;
}

XYEntity* XYEntity::findSubEntity(const std::string& subName) const
{
    for (const XYEntity* entity = this; entity; entity = entity->m_next.get())
        if (entity->m_subName == subName)
            return const_cast<XYEntity*>(entity);
    return nullptr;
}

XYEntity* XYEntity::findByCell(int i, int j, int k) const
{
    for (const XYEntity* entity = this; entity; entity = entity->m_next.get())
        if (entity->m_cellI == i && entity->m_cellJ == j && entity->m_cellK == k)
            return const_cast<XYEntity*>(entity);
    return nullptr;
}

XYEntity* XYEntity::nearestByTime(double time) const
{
    const XYEntity* nearest = nullptr;
    double distance = 9.99e99;
    for (const XYEntity* entity = this; entity; entity = entity->m_next.get()) {
        const double d = std::fabs(entity->m_time - time);
        if (d < distance) {
            distance = d;
            nearest = entity;
        }
    }
    return const_cast<XYEntity*>(nearest);
}

XYEntity* XYEntity::nearestByDate(double date) const
{
    const XYEntity* nearest = nullptr;
    double distance = 9.99e99;
    for (const XYEntity* entity = this; entity; entity = entity->m_next.get()) {
        const double d = std::fabs(entity->m_date - date);
        if (d < distance) {
            distance = d;
            nearest = entity;
        }
    }
    return const_cast<XYEntity*>(nearest);
}

XYEntity* XYEntity::nearestByTimeOrDate(double time, double date) const
{
    if (m_date >= kDayNumberStart && date >= kDayNumberStart)
        return nearestByDate(date);
    return nearestByTime(time);
}

XYEntity* XYEntity::findOrAddByTime(double date, double time)
{
    XYEntity* nearest = nearestByTimeOrDate(time, date);
    auto takeSurvey = [date, time](XYEntity* member) {
        member->setDate(date);
        member->m_time = time;
        return member;
    };
    if (!nearest->hasRows())
        return takeSurvey(nearest);
    if (date > 0.0 ? std::fabs(nearest->m_date - date) <= 0.001 : std::fabs(nearest->m_time - time) <= 0.1)
        return nearest;
    return takeSurvey(getChainMember(chainLength() + 1));
}

// ---- lookups through the owner ------------------------------------------------------

std::string XYEntity::getUnits(int variable) const
{
    if (!m_owner || variable < 0 || variable >= m_owner->getNamedVariableCount())
        return "";
    return m_owner->getUnitsAt(variable);
}

int XYEntity::findVariable(const std::string& name) const
{
    return m_owner ? m_owner->findVariable(name) : -1;
}

int XYEntity::findVariableOrAlias(const std::string& name) const
{
    return m_owner ? m_owner->findVariableOrAlias(name) : -1;
}

void XYEntity::getCollectionValueRange(int variable, double& minimum, double& maximum) const
{
    if (m_owner)
        m_owner->getValueRange(variable, minimum, maximum);
}

int XYEntity::findDateVariable() const
{
    return findVariable("DATE");
}

int XYEntity::getFirstAndLastDate(double& first, double& last) const
{
    const int index = findDateVariable();
    if (index < 0)
        return -1;
    first = valueAt(0, index);
    last = valueAt(rowCount() - 1, index);
    return index;
}

bool XYEntity::isAxisVariable(int variable) const
{
    return m_owner && m_owner->isVariableFlagged(variable);
}

bool XYEntity::hasDateAxis() const
{
    return isAxisVariable(1);
}

int XYEntity::timeAxisCount() const
{
    if (!m_owner)
        return 0;
    return hasDateAxis() ? 2 : 1;
}

int XYEntity::namedVariableCount() const
{
    return m_owner ? m_owner->getNamedVariableCount() : 0;
}

void XYEntity::setRowMarkers(const std::vector<float>& markers)
{
    int matrix = 0;
    int fracture = 0;
    for (float marker : markers) {
        if (marker == 1.0F)
            ++matrix;
        else if (marker == 2.0F)
            ++fracture;
        else
            return;
    }
    if (matrix > 0 && matrix == fracture)
        m_rowMarkers = markers;
}

bool XYEntity::isMatrixRow(int index) const
{
    if (m_rowMarkers.empty())
        return index % 2 == 0;
    return index >= 0 && index < static_cast<int>(m_rowMarkers.size()) && m_rowMarkers[index] == 1.0F;
}

} // namespace vantrexzq
