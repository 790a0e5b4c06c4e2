// A record of the engine calls the code under test makes, in order. The test
// program defines the spied engine functions itself; each records its call
// and hands it on to the engine unchanged (found with dlsym(RTLD_NEXT)), so
// the engine's own behaviour is what the tests see.
#pragma once

#include <string>
#include <vector>

namespace spy {

// Calls are recorded while a Recording lives.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    const std::vector<std::string>& calls() const;
    // The recorded calls whose text starts with one of the prefixes.
    std::vector<std::string> callsStartingWith(const std::vector<std::string>& prefixes) const;
    void clear();
};

} // namespace spy
