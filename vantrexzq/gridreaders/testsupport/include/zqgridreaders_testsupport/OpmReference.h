// OPM's own readers as the reference of the real-data tests of the readers:
// a dump script of the test folder, run with the system's Python, writes what
// they give to a text file, read back here. The simulator output lies in the
// shared data folder; tests copy what they open into a temporary folder first.
#pragma once

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace opmreference {

// One array of a dump: strings for kind CHAR, numbers otherwise.
struct OpmBlock {
    std::string label;
    std::string kind;
    std::vector<double> numbers;
    std::vector<std::string> strings;
};

inline std::string sharedEclipseFolder()
{
    return std::string(ZQ_SHARED_DATA_DIR) + "/eclipse";
}

inline bool haveSharedData()
{
    return std::filesystem::is_directory(sharedEclipseFolder());
}

inline constexpr const char* systemPython = "/usr/bin/python3";

// Runs the program with its arguments (no shell); its exit status, -1 when
// it could not be started or did not end normally.
inline int runProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The blocks the script (a path) writes for the mode and file into scratch,
// in file order; empty when it failed. Each block is a line
// "label<TAB>kind<TAB>count" followed by one value a line.
inline std::vector<OpmBlock> opmDump(const std::string& script, const std::string& mode, const std::string& path,
                                     const std::string& scratch)
{
    std::vector<OpmBlock> blocks;
    if (runProgram({systemPython, script, mode, path, scratch}) != 0)
        return blocks;
    std::ifstream in(scratch);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos)
            return {};
        OpmBlock block;
        block.label = line.substr(0, tab1);
        block.kind = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const long count = std::stol(line.substr(tab2 + 1));
        for (long n = 0; n < count && std::getline(in, line); ++n) {
            if (block.kind == "CHAR") {
                block.strings.push_back(line);
            } else {
                double value = 0.0;
                std::from_chars(line.data(), line.data() + line.size(), value);
                block.numbers.push_back(value);
            }
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

inline std::map<std::string, OpmBlock> byLabel(std::vector<OpmBlock> blocks)
{
    std::map<std::string, OpmBlock> map;
    for (OpmBlock& block : blocks)
        map[block.label] = std::move(block);
    return map;
}

} // namespace opmreference
