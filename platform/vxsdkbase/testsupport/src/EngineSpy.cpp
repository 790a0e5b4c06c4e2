// The spy's log, its settings and the state the spied functions keep.
#include "SpyState.h"

#include <algorithm>
#include <iostream>
#include <streambuf>

namespace spy {
namespace {

bool g_recording = false;

std::vector<std::string>& callLog()
{
    static std::vector<std::string> entries;
    return entries;
}

Settings& settings()
{
    static Settings s;
    return s;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Collects what goes to std::cerr line by line into the log.
struct Recording::CerrCapture : std::streambuf {
    CerrCapture() : saved(std::cerr.rdbuf(this)) {}
    ~CerrCapture() override { std::cerr.rdbuf(saved); }

    int overflow(int c) override
    {
        if (c == '\n') {
            log("stderr: " + line);
            line.clear();
        } else if (c != EOF) {
            line.push_back(static_cast<char>(c));
        }
        return c;
    }

    std::streambuf* saved;
    std::string line;
};

Recording::Recording()
{
    callLog().clear();
    detail::pickArguments().clear();
    if (settings().resetFakes)
        settings().resetFakes();
    g_recording = true;
    if (settings().logStandardError)
        m_capture.reset(new CerrCapture);
}

Recording::~Recording()
{
    m_capture.reset();
    g_recording = false;
    callLog().clear();
    if (settings().resetFakes)
        settings().resetFakes();
}

const std::vector<std::string>& Recording::calls() const
{
    return callLog();
}

std::vector<std::string> Recording::startingWith(const std::string& prefix) const
{
    return startingWithAny({prefix});
}

std::vector<std::string> Recording::startingWithAny(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> found;
    for (const std::string& call : callLog())
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& prefix) { return startsWith(call, prefix); }))
            found.push_back(call);
    return found;
}

void Recording::clear()
{
    callLog().clear();
}

void configure(Settings s)
{
    settings() = std::move(s);
}

void log(const std::string& entry)
{
    if (g_recording)
        callLog().push_back(entry);
}

namespace detail {

bool recording()
{
    return g_recording;
}

bool logs(const char* function)
{
    if (!g_recording)
        return false;
    const std::vector<std::string>& watched = settings().watched;
    return watched.empty() || std::find(watched.begin(), watched.end(), function) != watched.end();
}

void put(std::string& out, const char* text)
{
    if (text)
        out += '"' + std::string(text) + '"';
    else
        out += "null";
}

void put(std::string& out, const std::string& text)
{
    out += '"' + text + '"';
}

void put(std::string& out, const std::vector<std::string>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += ' ';
        put(out, texts[i]);
    }
}

void put(std::string& out, const std::vector<const char*>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += ' ';
        put(out, texts[i]);
    }
}

void put(std::string& out, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    out += buffer;
}

void put(std::string& out, bool flag)
{
    out += flag ? '1' : '0';
}

void put(std::string& out, char flag)
{
    out += std::to_string(static_cast<int>(flag));
}

void put(std::string& out, long long value)
{
    out += std::to_string(value);
}

bool& failStringAlloc()
{
    static bool fail = false;
    return fail;
}

bool& failInfoQuery()
{
    static bool fail = false;
    return fail;
}

std::map<const void*, std::vector<std::string>>& listArguments()
{
    static std::map<const void*, std::vector<std::string>> lists;
    return lists;
}

std::vector<std::string>& pickArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

bool takeFlag(bool& flag)
{
    const bool was = flag;
    flag = false;
    return was;
}

} // namespace detail

Registered& registered()
{
    static Registered r;
    return r;
}

void failNextStringAlloc()
{
    detail::failStringAlloc() = true;
}

void failNextInfoQuery()
{
    detail::failInfoQuery() = true;
}

std::vector<std::string> lastPickArguments()
{
    return detail::pickArguments();
}

Defaults& defaults()
{
    static Defaults d;
    return d;
}

} // namespace spy
