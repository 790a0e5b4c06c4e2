#include <vxsdkbase_testsupport/FreshProcess.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

const char* const kFreshProcessVariable = "VXTEST_FRESH_PROCESS";

std::string currentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

} // namespace

bool inFreshProcess()
{
    const std::string name = currentTestName();
    if (name.empty()) {
        ADD_FAILURE() << "inFreshProcess() outside a test";
        return false;
    }
    const char* running = std::getenv(kFreshProcessVariable);
    if (running && name == running)
        return true;

    // Everything the new process gets is made before the fork: only exec
    // and the calls it needs follow it.
    const std::string program = "/proc/self/exe";
    const std::string filter = "--gtest_filter=" + name;
    const std::string marker = std::string(kFreshProcessVariable) + "=" + name;
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                               const_cast<char*>("--gtest_color=no"), nullptr};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, kFreshProcessVariable, std::strlen(kFreshProcessVariable)) != 0 ||
            (*e)[std::strlen(kFreshProcessVariable)] != '=')
            envp.push_back(*e);
    envp.push_back(const_cast<char*>(marker.c_str()));
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe for the fresh process: " << std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "no fresh process: " << std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(fds[1]);
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        output.find("[  PASSED  ] 1 test.") != std::string::npos;
    if (!passed)
        ADD_FAILURE() << name << " failed in a process of its own:\n" << output;
    return false;
}

} // namespace testsupport
