// OPM's own readers as the reference of the real-data tests: opm_xy_dump.py,
// run with the system's Python, writes what they give to a text file, read
// back here.
#pragma once

#include <charconv>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace xyreaderstest {

inline constexpr const char* kSystemPython = "/usr/bin/python3";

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

// Label -> values of what opm_xy_dump.py wrote for the mode and file, in
// file order; empty when it failed.
inline std::vector<std::pair<std::string, std::vector<double>>> opmDump(const std::string& mode,
                                                                         const std::string& path,
                                                                         const std::string& scratch)
{
    std::vector<std::pair<std::string, std::vector<double>>> blocks;
    const std::string script = std::string(ZQ_TEST_SOURCE_DIR) + "/tests/opm_xy_dump.py";
    if (runProgram({kSystemPython, script, mode, path, scratch}) != 0)
        return blocks;
    std::ifstream in(scratch);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return {};
        std::pair<std::string, std::vector<double>> block;
        block.first = line.substr(0, tab);
        const long count = std::stol(line.substr(tab + 1));
        for (long n = 0; n < count && std::getline(in, line); ++n) {
            double value = 0.0;
            std::from_chars(line.data(), line.data() + line.size(), value);
            block.second.push_back(value);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace xyreaderstest
