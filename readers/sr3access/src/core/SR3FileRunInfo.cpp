// Run information of an SR3 file and its restart chain.

#include <sr3access/core/SR3File.h>

#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TimeTable.h>

#include "Format.h"
#include "RestartChainError.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace SR3Core {

namespace fs = std::filesystem;

namespace {

int32_t toInt(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin)
        throw std::invalid_argument("invalid stoi argument");
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw std::out_of_range("stoi argument out of range");
    return static_cast<int32_t>(value);
}

void removeAll(std::string& text, const std::string& part)
{
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Whether `text` ends with `extension`, a "." of the extension matching any character.
bool endsWithExtension(const std::string& text, const std::string& extension)
{
    if (text.size() < extension.size())
        return false;
    const size_t start = text.size() - extension.size();
    for (size_t i = 0; i < extension.size(); ++i)
        if (extension[i] != '.' && extension[i] != text[start + i])
            return false;
    return true;
}

bool fileExists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The file itself, or else the first entry of its folder whose name equals
// its name ignoring case; empty when there is neither.
fs::path findIgnoringCase(const fs::path& p)
{
    if (fileExists(p))
        return p;
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalIgnoringCase(it->path().filename().string(), p.filename().string()))
            return it->path();
    return {};
}

std::string canonicalOf(const std::string& path)
{
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path(path).lexically_normal().string() : canonical.string();
}

} // namespace

std::string SR3File::getRunInfo(int32_t key)
{
    auto it = runInfoNames_.find(key);
    if (it == runInfoNames_.end())
        throw std::out_of_range("invalid map<K, T> key");
    return dataFile_->readFileProperty(fileId_, it->second);
}

void SR3File::loadRunInfo()
{
    for (const auto& [key, name] : runInfoNames_)
        runInfo_[key] = getRunInfo(key);
}

std::string SR3File::getLoadedRunInfo(int32_t key) const
{
    ensureOpen();
    auto it = runInfo_.find(key);
    if (it == runInfo_.end())
        throw std::out_of_range("invalid map<K, T> key");
    return it->second;
}

std::vector<std::string> SR3File::getTitles() const
{
    ensureOpen();
    std::vector<std::string> titles;
    for (int32_t key : {RunInfoTitle1, RunInfoTitle2, RunInfoTitle3}) {
        auto it = runInfo_.find(key);
        if (it != runInfo_.end() && !it->second.empty())
            titles.push_back(it->second);
    }
    return titles;
}

int64_t SR3File::getVersionNumber()
{
    const std::string v = getRunInfo(RunInfoVersion);
    int64_t a = 1, b = 0, c = 0;
    if (!v.empty()) {
        std::vector<std::string> parts(1);
        for (char ch : v) {
            if (ch == '.')
                parts.emplace_back();
            else
                parts.back() += ch;
        }
        if (parts.size() == 3) {
            a = toInt(parts[0]);
            b = toInt(parts[1]);
            c = toInt(parts[2]);
        }
    }
    return a * 10000 + b * 100 + c;
}

std::string SR3File::getParentPath()
{
    std::string p = getRunInfo(RunInfoParent);
    if (p.empty())
        return p;
    removeAll(p, "'");
    removeAll(p, ".rstr");
    removeAll(p, ".irf");
    // Stored paths may use either separator.
    for (char& ch : p)
        if (ch == '\\')
            ch = '/';
    const std::string extension = fs::path(path_).extension().string();
    if (!endsWithExtension(p, extension))
        p += extension;
    const fs::path childFolder = fs::path(path_).parent_path();
    fs::path candidate = fs::path(p).lexically_normal();
    if (candidate.is_relative())
        candidate = (childFolder / candidate).lexically_normal();
    // The name as given, else the same name ignoring case in its folder, else
    // the file name alone in the child's folder (exact, then ignoring case).
    fs::path found = findIgnoringCase(candidate);
    if (found.empty())
        found = findIgnoringCase(childFolder / candidate.filename());
    return (found.empty() ? candidate : found).generic_string();
}

void SR3File::openParent()
{
    openParentFrom(descendants_);
}

void SR3File::openParentFrom(const std::vector<std::string>& descendants)
{
    if (parentRun_)
        return;
    const std::string p = getParentPath();
    if (p.empty())
        return;
    if (!fileExists(p))
        throw RestartChainError(format("Parent run %s does not exist", p.c_str()));
    const std::string parentCanonical = canonicalOf(p);
    std::vector<std::string> chain = descendants;
    chain.insert(chain.begin(), canonicalOf(path_));
    for (const std::string& run : chain)
        if (run == parentCanonical)
            throw RestartChainError(format("The restart chain returns to %s", p.c_str()));
    ErrorPrintingOff quiet;
    parentRun_ = std::make_unique<SR3File>(p);
    parentRun_->descendants_ = chain;
    parentRun_->setDataFile(dataFile_);
    try {
        parentRun_->open(0);
    } catch (const RestartChainError&) {
        parentRun_.reset();
        throw;
    } catch (const SR3Exception&) {
        // A parent that exists but cannot be opened is left out.
        parentRun_.reset();
    }
}

std::vector<ParentChainEntry> SR3File::getParentChain()
{
    const std::shared_ptr<TimeTable> table = getMasterTimeTable();
    const int32_t first = table->ownRowCount() > 0 ? table->getFirstTimestep().index : -1;
    std::vector<ParentChainEntry> chain;
    const std::string p = getParentPath();
    if (!p.empty())
        chain.push_back({p, parentRun_ != nullptr, first - 1});
    if (parentRun_) {
        const std::vector<ParentChainEntry> more = parentRun_->getParentChain();
        chain.insert(chain.end(), more.begin(), more.end());
    }
    return chain;
}

int32_t SR3File::getRestartIndex()
{
    if (restartIndex_ != -1)
        return restartIndex_;
    if (!parentRun_) {
        restartIndex_ = 0;
        return restartIndex_;
    }
    restartIndex_ = getMasterTimeTable()->getFirstTimestep().index;
    return restartIndex_;
}

} // namespace SR3Core
