// A record of the engine calls the code under test makes. The test program
// defines the spied engine functions itself; each records its call and hands
// it on to the engine (found with dlsym(RTLD_NEXT)). A few functions the
// engine does not compute yet answer from the test's settings instead, so
// that the code around them can be tested; once the engine computes them
// its answers are used.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace spy {

// Every recorded call, as "<name> <arguments>".
std::vector<std::string>& calls();
std::vector<std::string> startingWith(const std::string& prefix);
size_t count(const std::string& prefix);
void clear();

// The named arguments appended to the list handed to the last rectangle
// pick, as "<name>=<value>" in order.
std::vector<std::string> lastPickArguments();

// Answers of functions the engine still leaves to its defaults.
struct Defaults {
    double box[4] = {1.0, 1.0, 9.0, 7.0}; // VexUtilGetBoundingBoxOfAllFrames
};
Defaults& defaults();

} // namespace spy
