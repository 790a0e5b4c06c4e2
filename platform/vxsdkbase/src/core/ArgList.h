// Argument lists: named typed entries in the order they were appended, and
// the reader the X functions use. A reader takes the names it knows; names
// it never asked for are reported on standard error when VXSDKBASE_DEBUG=1.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <optional>
#include <string>
#include <vector>

struct ArgList_s {
    struct Entry {
        enum class Kind { Int, Double, String, IntPtr, DoublePtr, Array, StringList };
        std::string name;
        Kind kind = Kind::Int;
        LgIndex_t i = 0;
        double d = 0.0;
        std::string s;
        void *p = nullptr;
        std::vector<std::string> list;
    };
    std::vector<Entry> entries;
};

namespace vx {

bool checkArgList(const ArgList_s *list, const char *functionName);
ArgList_s *newArgList();
void deleteArgList(ArgList_s *list);

class ArgReader {
public:
    ArgReader(const ArgList_s *list, const char *functionName);
    ~ArgReader();
    ArgReader(const ArgReader &) = delete;
    ArgReader &operator=(const ArgReader &) = delete;

    bool has(const char *name) const;
    // Integers: an Int entry, or a Double entry with a whole value.
    std::optional<LgIndex_t> integer(const char *name);
    // Doubles: a Double or an Int entry.
    std::optional<double> real(const char *name);
    std::optional<std::string> text(const char *name);
    // Pointers (functions, sets, client data): an Int entry holding the
    // address, or an Array entry.
    std::optional<void *> pointer(const char *name);
    std::optional<std::vector<std::string>> stringList(const char *name);
    // Result addresses of ArgListAppendArbParamPtr / ArgListAppendDoublePtr.
    LgIndex_t *integerResult(const char *name);
    double *realResult(const char *name);

private:
    const ArgList_s::Entry *find(const char *name);

    const ArgList_s *list_;
    const char *function_;
    std::vector<bool> used_;
};

} // namespace vx
