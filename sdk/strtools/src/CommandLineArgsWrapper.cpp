#include <strtools/CommandLineArgsWrapper.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vantrex {
namespace {

// The arguments of this process, split at their terminating NULs; empty when
// the process's command line cannot be read.
std::vector<std::string> processArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos)
            end = raw.size();
        arguments.emplace_back(raw, start, end - start);
        start = end + 1;
    }
    return arguments;
}

} // namespace

CommandLineArgsWrapper::CommandLineArgsWrapper(int count, char** values)
{
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
    arguments = processArguments();
    if (arguments.empty() && values) {
        for (size_t i = 0; i < wanted && values[i]; ++i)
            arguments.emplace_back(values[i]);
    }
    if (arguments.size() > wanted)
        arguments.resize(wanted);
    pointAtArguments();
}

CommandLineArgsWrapper::CommandLineArgsWrapper(const CommandLineArgsWrapper& other)
    : arguments(other.arguments)
{
    pointAtArguments();
}

CommandLineArgsWrapper& CommandLineArgsWrapper::operator=(const CommandLineArgsWrapper& other)
{
    if (this != &other) {
        arguments = other.arguments;
        pointAtArguments();
    }
    return *this;
}

CommandLineArgsWrapper::~CommandLineArgsWrapper() = default;

int CommandLineArgsWrapper::count() const
{
    return static_cast<int>(arguments.size());
}

char** CommandLineArgsWrapper::values() const
{
    return const_cast<char**>(argumentPointers.data());
}

void CommandLineArgsWrapper::pointAtArguments()
{
    argumentPointers.clear();
    argumentPointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
}

} // namespace vantrex
