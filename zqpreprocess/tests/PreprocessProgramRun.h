#pragma once
// The preprocessor run as a program by the tests.

#include "KeywordFileSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace zqpreprocesstest {

// Runs the preprocessor with the arguments, without DISPLAY and
// QT_QPA_PLATFORM in its environment; its exit status (-1 when it could not
// be run) and what it printed.
inline int runProgram(const std::vector<std::string>& arguments, const std::string& outputFile, std::string& output)
{
    std::vector<std::string> texts = {ZQ_PREPROCESS_PROGRAM};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    output = zqgridreaderstest::readBytes(outputFile);
    return WEXITSTATUS(status);
}

inline const std::string kBanner = "ZQPreprocessor version 02-20-2013\n\n\n";

} // namespace zqpreprocesstest
