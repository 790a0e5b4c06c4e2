#include "model/DataAlter.h"

#include "core/StateBus.h"
#include "core/Values.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/Model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vx {
namespace {

enum class Op : uint8_t {
    Const, Var, Index, Add, Sub, Mul, Div, Pow, Neg, Sqrt, Log, Log10, Exp, Abs, Sin, Cos, Tan, Min, Max
};

struct Instr {
    Op op;
    double value = 0.0;   // Const
    int32_t arg = 0;      // Var: operand slot; Index: 0 I, 1 J, 2 K; Min/Max: argument count
    LgIndex_t position = 0; // 1-based, for errors
};

struct ParseError : std::runtime_error {
    ParseError(int32_t c, LgIndex_t p, const std::string &m) : std::runtime_error(m), code(c), position(p) {}
    int32_t code;
    LgIndex_t position;
};

struct Operand {
    VexEntIndex_t var;
    LgIndex_t position;
};

class Parser {
public:
    Parser(const std::string &text, const DataSet *ds) : s_(text), ds_(ds) {}

    void parse()
    {
        parseTarget();
        skip();
        if (peek() != '=')
            throw ParseError(AlterCode_SyntaxError, pos_ + 1, "\"=\" expected after the target variable.");
        ++pos_;
        expr();
        skip();
        if (pos_ < s_.size())
            throw ParseError(AlterCode_SyntaxError, pos_ + 1, "unexpected text \"" + s_.substr(pos_, 10) + "\".");
    }

    std::vector<Instr> code;
    std::vector<Operand> operands;
    VexEntIndex_t target = 0;   // 0: a new variable named targetName
    std::string targetName;
    LgIndex_t targetPosition = 1;

private:
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    void skip()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    LgIndex_t here() const { return static_cast<LgIndex_t>(pos_ + 1); }

    // A {name} or V<n> reference at the cursor; the name's variable or 0.
    bool reference(VexEntIndex_t &var, std::string &name, LgIndex_t &at)
    {
        skip();
        at = here();
        if (peek() == '{') {
            const size_t close = s_.find('}', pos_ + 1);
            if (close == std::string::npos)
                throw ParseError(AlterCode_SyntaxError, at, "\"}\" expected.");
            name = s_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            var = lookup(name);
            return true;
        }
        if ((peek() == 'V' || peek() == 'v') && pos_ + 1 < s_.size() &&
            std::isdigit(static_cast<unsigned char>(s_[pos_ + 1]))) {
            size_t end = pos_ + 1;
            while (end < s_.size() && std::isdigit(static_cast<unsigned char>(s_[end])))
                ++end;
            const std::string digits = s_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end;
            name.clear();
            var = digits.size() > 9 ? -1 : static_cast<VexEntIndex_t>(std::atol(digits.c_str()));
            if (!ds_ || var < 1 || var > ds_->varCount())
                throw ParseError(AlterCode_UnknownVariable, at, "there is no variable V" + digits + ".");
            return true;
        }
        return false;
    }

    VexEntIndex_t lookup(const std::string &name) const
    {
        if (!ds_)
            return 0;
        if (VexEntIndex_t v = ds_->varByName(name))
            return v;
        for (VexEntIndex_t v = 1; v <= ds_->varCount(); ++v) {
            const std::string &n = *ds_->varName(v);
            if (n.size() == name.size() &&
                std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
                }))
                return v;
        }
        return 0;
    }

    void parseTarget()
    {
        VexEntIndex_t var = 0;
        std::string name;
        LgIndex_t at = 1;
        if (!reference(var, name, at))
            throw ParseError(AlterCode_SyntaxError, here(), "the equation must start with {name} or V<n>.");
        if (var == 0 && name.empty())
            throw ParseError(AlterCode_SyntaxError, at, "the target variable has no name.");
        target = var;
        targetName = name;
        targetPosition = at;
    }

    void emit(Op op, LgIndex_t at, double value = 0.0, int32_t arg = 0) { code.push_back({op, value, arg, at}); }

    void expr()
    {
        term();
        for (;;) {
            skip();
            const char c = peek();
            if (c != '+' && c != '-')
                return;
            const LgIndex_t at = here();
            ++pos_;
            term();
            emit(c == '+' ? Op::Add : Op::Sub, at);
        }
    }

    void term()
    {
        unary();
        for (;;) {
            skip();
            const char c = peek();
            if (c != '/' && !(c == '*' && !(pos_ + 1 < s_.size() && s_[pos_ + 1] == '*')))
                return;
            const LgIndex_t at = here();
            ++pos_;
            unary();
            emit(c == '*' ? Op::Mul : Op::Div, at);
        }
    }

    void unary()
    {
        skip();
        if (peek() == '-' || peek() == '+') {
            const bool negate = peek() == '-';
            const LgIndex_t at = here();
            ++pos_;
            unary();
            if (negate)
                emit(Op::Neg, at);
            return;
        }
        power();
    }

    void power()
    {
        primary();
        skip();
        const LgIndex_t at = here();
        if (peek() == '^') {
            ++pos_;
        } else if (peek() == '*' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
            pos_ += 2;
        } else {
            return;
        }
        unary(); // right-associative, and a^-b works
        emit(Op::Pow, at);
    }

    void primary()
    {
        skip();
        const LgIndex_t at = here();
        const char c = peek();
        if (c == '\0')
            throw ParseError(AlterCode_SyntaxError, at, "the expression ends too early.");
        if (c == '(') {
            ++pos_;
            expr();
            skip();
            if (peek() != ')')
                throw ParseError(AlterCode_SyntaxError, here(), "\")\" expected.");
            ++pos_;
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const char *begin = s_.c_str() + pos_;
            char *end = nullptr;
            const double v = std::strtod(begin, &end);
            if (end == begin)
                throw ParseError(AlterCode_SyntaxError, at, "a number expected.");
            pos_ += static_cast<size_t>(end - begin);
            emit(Op::Const, at, v);
            return;
        }
        VexEntIndex_t var = 0;
        std::string name;
        LgIndex_t refAt = at;
        if (reference(var, name, refAt)) {
            if (var == 0)
                throw ParseError(AlterCode_UnknownVariable, refAt, "there is no variable {" + name + "}.");
            emit(Op::Var, refAt, 0.0, operandSlot(var, refAt));
            return;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t end = pos_;
            while (end < s_.size() && std::isalnum(static_cast<unsigned char>(s_[end])))
                ++end;
            std::string word = s_.substr(pos_, end - pos_);
            for (auto &ch : word)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            pos_ = end;
            if (word == "I" || word == "J" || word == "K") {
                emit(Op::Index, at, 0.0, word == "I" ? 0 : word == "J" ? 1 : 2);
                return;
            }
            static const struct {
                const char *name;
                Op op;
            } functions[] = {{"SQRT", Op::Sqrt}, {"LOG", Op::Log}, {"LOG10", Op::Log10}, {"EXP", Op::Exp},
                             {"ABS", Op::Abs},   {"SIN", Op::Sin}, {"COS", Op::Cos},     {"TAN", Op::Tan},
                             {"MIN", Op::Min},   {"MAX", Op::Max}};
            for (const auto &f : functions) {
                if (word != f.name)
                    continue;
                skip();
                if (peek() != '(')
                    throw ParseError(AlterCode_SyntaxError, here(), "\"(\" expected after " + word + ".");
                ++pos_;
                int32_t args = 0;
                for (;;) {
                    expr();
                    ++args;
                    skip();
                    if (peek() == ',') {
                        ++pos_;
                        continue;
                    }
                    if (peek() == ')') {
                        ++pos_;
                        break;
                    }
                    throw ParseError(AlterCode_SyntaxError, here(), "\",\" or \")\" expected.");
                }
                const bool many = f.op == Op::Min || f.op == Op::Max;
                if ((many && args < 2) || (!many && args != 1))
                    throw ParseError(AlterCode_SyntaxError, at,
                                     word + (many ? " needs two or more arguments." : " needs one argument."));
                emit(f.op, at, 0.0, args);
                return;
            }
            throw ParseError(AlterCode_SyntaxError, at, "unknown name \"" + word + "\".");
        }
        throw ParseError(AlterCode_SyntaxError, at, std::string("unexpected \"") + c + "\".");
    }

    int32_t operandSlot(VexEntIndex_t var, LgIndex_t at)
    {
        for (size_t k = 0; k < operands.size(); ++k)
            if (operands[k].var == var)
                return static_cast<int32_t>(k);
        operands.push_back({var, at});
        return static_cast<int32_t>(operands.size() - 1);
    }

    const std::string &s_;
    const DataSet *ds_;
    size_t pos_ = 0;
};

// Where an operand's values come from at the target's location.
struct Source {
    std::shared_ptr<FieldStore> store;
    const FieldData_s *ref = nullptr;
    const std::vector<double> *derived = nullptr;

    double at(LgIndex_t i) const
    {
        if (derived)
            return i < static_cast<LgIndex_t>(derived->size()) ? (*derived)[static_cast<size_t>(i)] : 0.0;
        return i < store->count() ? store->value(ref, i) : 0.0;
    }
};

struct ZoneResult {
    VexUniqueID_t zoneUid;
    ValueLocation_e location;
    std::vector<double> values;
    std::vector<uint8_t> keep; // 1: the point keeps its old value
};

bool fail(AlterResult &result, int32_t code, LgIndex_t position, const std::string &message)
{
    result.code = code;
    result.errorPosition = position;
    result.message = message;
    return false;
}

void announce(StateChange_e kind, const std::set<LgIndex_t> *zones, VexEntIndex_t var)
{
    Set_s *zoneSet = zones ? newSetFrom(*zones) : nullptr;
    Set_s *varSet = newSetFrom({var});
    StateEvent event = makeEvent(kind);
    event.zoneList = zoneSet;
    event.varList = varSet;
    try {
        emitStateChange(event);
    } catch (...) {
        deleteSet(zoneSet);
        deleteSet(varSet);
        throw;
    }
    deleteSet(zoneSet);
    deleteSet(varSet);
}

} // namespace

bool alterData(Frame &frame, const AlterRequest &request, AlterResult &result)
{
    result = AlterResult();
    DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return fail(result, AlterCode_NoData, 0, "the frame has no data set.");
    if (!validFieldDataType(request.newVarType))
        return fail(result, AlterCode_BadTarget, 0,
                    "\"VarDataType\" " + std::to_string(request.newVarType) + " is not a field data type (1 to 6).");
    Parser parser(request.equation, ds);
    try {
        parser.parse();
    } catch (const ParseError &e) {
        return fail(result, e.code, e.position, e.what());
    }

    std::set<LgIndex_t> zones;
    if (request.zones) {
        zones = *request.zones;
        for (LgIndex_t z : zones)
            if (z < 1 || z > ds->zoneCount())
                return fail(result, AlterCode_NoData, 0, "the zone set names zone " + std::to_string(z) +
                                                             ", which does not exist.");
    } else {
        for (VexEntIndex_t z = 1; z <= ds->zoneCount(); ++z)
            zones.insert(z);
    }
    if (zones.empty())
        return fail(result, AlterCode_NoData, 0, "there is no zone to alter.");
    if (request.checkOnly)
        return true;

    const VexUniqueID_t dataSetID = ds->id;
    const VexUniqueID_t targetUid = parser.target ? ds->vars[static_cast<size_t>(parser.target - 1)].uid : 0;
    std::vector<VexUniqueID_t> operandUids;
    for (const auto &o : parser.operands)
        operandUids.push_back(ds->vars[static_cast<size_t>(o.var - 1)].uid);
    std::vector<VexUniqueID_t> zoneUids;
    for (LgIndex_t z : zones)
        zoneUids.push_back(ds->zone(static_cast<VexEntIndex_t>(z))->uid);

    // Compute every zone first.
    std::vector<ZoneResult> computed;
    std::vector<double> stack(parser.code.size() + 1);
    for (VexUniqueID_t zoneUid : zoneUids) {
        Zone *zone = findZone(zoneUid);
        if (!zone || zone->dataSet != ds || findDataSet(dataSetID) != ds)
            return fail(result, AlterCode_NoData, 0, "the data set changed while values were loaded.");
        ValueLocation_e location = ValueLocation_Nodal;
        std::shared_ptr<FieldStore> targetStore;
        if (targetUid) {
            targetStore = zone->slot(ds->varNumber(targetUid))->store();
            location = targetStore->location();
        } else if (!parser.operands.empty()) {
            location = zone->slot(ds->varNumber(operandUids[0]))->store()->location();
        }
        std::vector<Source> sources(parser.operands.size());
        for (size_t k = 0; k < parser.operands.size(); ++k) {
            FieldSlot *slot = zone->slot(ds->varNumber(operandUids[k]));
            Source &src = sources[k];
            src.store = slot->store();
            if (src.store->location() == location) {
                if (!ensureValues(src.store))
                    return fail(result, AlterCode_NoData, parser.operands[k].position,
                                "the values of an operand could not be loaded.");
                src.ref = slot->ref(FieldData_s::Kind::Readable);
            } else {
                src.derived = slot->derived();
                if (!src.derived)
                    return fail(result, AlterCode_NoData, parser.operands[k].position,
                                "the values of an operand could not be loaded.");
            }
        }
        ZoneResult out;
        out.zoneUid = zoneUid;
        out.location = location;
        const LgIndex_t count = zone->valueCount(location);
        out.values.assign(static_cast<size_t>(count), 0.0);
        if (targetStore && targetStore->status() != FieldStatus_NotLoaded) {
            if (!ensureValues(targetStore))
                return fail(result, AlterCode_BadTarget, parser.targetPosition,
                            "the values of the target could not be loaded.");
            const FieldData_s *ref = targetStore->users.empty() ? targetStore->boundRef()
                                                                : targetStore->users.front()->ref(
                                                                      FieldData_s::Kind::Readable);
            for (LgIndex_t i = 0; i < count && i < targetStore->count(); ++i)
                out.values[static_cast<size_t>(i)] = targetStore->value(ref, i);
        }
        const LgIndex_t I = zone->ordered() ? zone->iMax : count, J = zone->ordered() ? zone->jMax : 1;
        for (LgIndex_t i = 0; i < count; ++i) {
            size_t sp = 0;
            bool keepOld = false;
            for (const Instr &in : parser.code) {
                switch (in.op) {
                case Op::Const:
                    stack[sp++] = in.value;
                    break;
                case Op::Var:
                    stack[sp++] = sources[static_cast<size_t>(in.arg)].at(i);
                    break;
                case Op::Index:
                    stack[sp++] = static_cast<double>(in.arg == 0   ? i % I + 1
                                                      : in.arg == 1 ? (i / I) % J + 1
                                                                    : i / (I * J) + 1);
                    break;
                case Op::Neg:
                    stack[sp - 1] = -stack[sp - 1];
                    break;
                case Op::Add:
                case Op::Sub:
                case Op::Mul:
                case Op::Div:
                case Op::Pow: {
                    const double b = stack[--sp];
                    double &a = stack[sp - 1];
                    if (in.op == Op::Add)
                        a += b;
                    else if (in.op == Op::Sub)
                        a -= b;
                    else if (in.op == Op::Mul)
                        a *= b;
                    else if (in.op == Op::Pow)
                        a = std::pow(a, b);
                    else if (b == 0.0) {
                        if (!request.ignoreDivideByZero)
                            return fail(result, AlterCode_DivideByZero, in.position, "division by zero.");
                        keepOld = true;
                        a = 0.0;
                    } else {
                        a /= b;
                    }
                    break;
                }
                case Op::Min:
                case Op::Max: {
                    double v = stack[sp - static_cast<size_t>(in.arg)];
                    for (size_t k = sp - static_cast<size_t>(in.arg) + 1; k < sp; ++k)
                        v = in.op == Op::Min ? std::min(v, stack[k]) : std::max(v, stack[k]);
                    sp -= static_cast<size_t>(in.arg);
                    stack[sp++] = v;
                    break;
                }
                default: {
                    double &a = stack[sp - 1];
                    const bool domain = (in.op == Op::Sqrt && a < 0.0) ||
                                        ((in.op == Op::Log || in.op == Op::Log10) && a <= 0.0);
                    if (domain)
                        return fail(result, AlterCode_MathError, in.position,
                                    "the function's argument is outside its domain.");
                    switch (in.op) {
                    case Op::Sqrt:
                        a = std::sqrt(a);
                        break;
                    case Op::Log:
                        a = std::log(a);
                        break;
                    case Op::Log10:
                        a = std::log10(a);
                        break;
                    case Op::Exp:
                        a = std::exp(a);
                        break;
                    case Op::Abs:
                        a = std::fabs(a);
                        break;
                    case Op::Sin:
                        a = std::sin(a);
                        break;
                    case Op::Cos:
                        a = std::cos(a);
                        break;
                    default:
                        a = std::tan(a);
                        break;
                    }
                    break;
                }
                }
            }
            if (keepOld) {
                if (out.keep.empty())
                    out.keep.assign(static_cast<size_t>(count), 0);
                out.keep[static_cast<size_t>(i)] = 1;
            } else {
                out.values[static_cast<size_t>(i)] = stack[0];
            }
        }
        computed.push_back(std::move(out));
    }

    // Write.
    ds = findDataSet(dataSetID);
    if (!ds || ds != frameDataSet(&frame))
        return fail(result, AlterCode_NoData, 0, "the data set went away while values were loaded.");
    VexEntIndex_t target = targetUid ? ds->varNumber(targetUid) : 0;
    bool created = false;
    if (!target) {
        if (targetUid)
            return fail(result, AlterCode_BadTarget, parser.targetPosition, "the target variable was deleted.");
        std::vector<LgIndex_t> types(ds->zones.size(), request.newVarType);
        std::vector<LgIndex_t> locations(ds->zones.size(), ValueLocation_Nodal);
        for (const auto &c : computed) {
            const VexEntIndex_t z = ds->zoneNumber(findZone(c.zoneUid));
            if (z >= 1)
                locations[static_cast<size_t>(z - 1)] = c.location;
        }
        if (!addVariable(*ds, parser.targetName, types, locations, true, "data alteration"))
            return fail(result, AlterCode_BadTarget, parser.targetPosition, "the target variable could not be made.");
        target = ds->varCount();
        created = true;
    }
    std::set<LgIndex_t> altered;
    for (const auto &c : computed) {
        Zone *zone = findZone(c.zoneUid);
        if (!zone || zone->dataSet != ds)
            continue;
        FieldSlot *slot = zone->slot(target);
        const std::shared_ptr<FieldStore> store = slot->store();
        if (!ensureValues(store) || store->count() != static_cast<LgIndex_t>(c.values.size()))
            return fail(result, AlterCode_BadTarget, parser.targetPosition,
                        "the values of the target could not be written.");
        FieldData_s *ref = slot->ref(FieldData_s::Kind::Writable);
        for (size_t i = 0; i < c.values.size(); ++i)
            if (c.keep.empty() || !c.keep[i])
                store->setValue(ref, static_cast<LgIndex_t>(i), c.values[i]);
        store->changed();
        altered.insert(ds->zoneNumber(zone));
    }
    ds->markChanged();
    if (created)
        announce(StateChange_VarsAdded, nullptr, target);
    announce(StateChange_VarsAltered, &altered, target);
    return true;
}

} // namespace vx
