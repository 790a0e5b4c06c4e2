#include "macro/Recorder.h"

#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "macro/MacroState.h"
#include "macro/MacroText.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "style/StyleStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vx {
namespace fs = std::filesystem;

namespace {

const char *const kHeaderLine = "#!MC 1000\n";

MacroState &macro()
{
    return macroState();
}

void writeText(Recording &r, const std::string &text)
{
    if (!r.active())
        return;
    std::string out = text;
    if (out.empty() || out.back() != '\n')
        out += '\n';
    if (std::fputs(out.c_str(), r.file) < 0 || std::fflush(r.file) != 0)
        r.writeFailed = true;
}

// Every line as a comment line.
std::string commentLines(const std::string &text)
{
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        out += (line.rfind('#', 0) == 0 ? line : "#" + line) + "\n";
        if (end == std::string::npos)
            return out;
        pos = end + 1;
    }
}

bool folderUsable(const fs::path &target, std::string &error)
{
    std::error_code ec;
    if (target.filename().empty()) {
        error = "\"" + target.string() + "\" names no file.";
        return false;
    }
    if (fs::is_directory(target, ec)) {
        error = "\"" + target.string() + "\" is a folder.";
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    if (!fs::is_directory(folder, ec)) {
        error = "The folder \"" + folder.string() + "\" does not exist.";
        return false;
    }
    return true;
}

// A new file beside target, created exclusively (permissions by umask).
std::FILE *createTempBeside(const std::string &target, std::string &tempPath, std::string &error)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            target + ".rec-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = "Cannot create a file beside \"" + target + "\": " + std::strerror(errno) + ".";
            return nullptr;
        }
        std::FILE *file = ::fdopen(fd, "w");
        if (!file) {
            error = std::string("Cannot open the recording file: ") + std::strerror(errno) + ".";
            ::close(fd);
            std::remove(candidate.c_str());
            return nullptr;
        }
        tempPath = candidate;
        return file;
    }
    error = "Cannot create a unique file beside \"" + target + "\".";
    return nullptr;
}

// Closes the user recording and renames it into place.
bool finishUserFile(Recording &r, std::string &error)
{
    if (!r.active())
        return true;
    bool ok = !r.writeFailed;
    if (std::fclose(r.file) != 0)
        ok = false;
    r.file = nullptr;
    if (!ok) {
        error = "Writing the macro recording failed; the recorded lines are kept in \"" + r.tempPath + "\".";
        return false;
    }
    if (std::rename(r.tempPath.c_str(), r.path.c_str()) != 0) {
        error = "The macro recording could not be saved as \"" + r.path + "\": " + std::strerror(errno) +
                "; the recorded lines are kept in \"" + r.tempPath + "\".";
        return false;
    }
    r.tempPath.clear();
    return true;
}

bool closeDiagnosticFile(Recording &r, std::string &error)
{
    if (!r.active())
        return true;
    bool ok = !r.writeFailed;
    if (std::fclose(r.file) != 0)
        ok = false;
    r.file = nullptr;
    if (!ok)
        error = "Writing the diagnostic macro recording \"" + r.path + "\" failed.";
    return ok;
}

} // namespace

MacroState::~MacroState()
{
    // The engine is released with recordings still open: keep what they
    // hold.
    std::string error;
    if (!finishUserFile(user, error))
        reportInternal(error);
    if (!closeDiagnosticFile(diagnostic, error))
        reportInternal(error);
}

bool userRecordingActive()
{
    return macro().user.active();
}

bool diagnosticRecordingActive()
{
    return macro().diagnostic.active();
}

bool macroRecordingActive()
{
    return userRecordingActive() || diagnosticRecordingActive();
}

bool startUserRecording(const std::string &path)
{
    Recording &r = macro().user;
    if (r.active()) {
        setLastError("A macro is being recorded already (into \"" + r.path + "\").");
        return false;
    }
    std::string error;
    if (path.empty()) {
        setLastError("No macro file name given.");
        return false;
    }
    if (!folderUsable(path, error)) {
        setLastError("Cannot record a macro: " + error);
        return false;
    }
    std::string tempPath;
    std::FILE *file = createTempBeside(path, tempPath, error);
    if (!file) {
        setLastError("Cannot record a macro: " + error);
        return false;
    }
    r.file = file;
    r.path = path;
    r.tempPath = tempPath;
    r.writeFailed = false;
    writeText(r, kHeaderLine);
    emitStateChange(StateChange_MacroRecordStart);
    return true;
}

bool endUserRecording()
{
    Recording &r = macro().user;
    if (!r.active()) {
        setLastError("No macro is being recorded.");
        return false;
    }
    std::string error;
    const bool ok = finishUserFile(r, error);
    if (!ok)
        setLastError(error);
    emitStateChange(StateChange_MacroRecordEnd);
    return ok;
}

void cancelUserRecording()
{
    Recording &r = macro().user;
    if (!r.active())
        return;
    std::fclose(r.file);
    r.file = nullptr;
    std::remove(r.tempPath.c_str());
    r.tempPath.clear();
    emitStateChange(StateChange_MacroRecordCancel);
}

bool startDiagnosticRecording(const std::string &path, bool resume, const std::string &header)
{
    Recording &r = macro().diagnostic;
    std::string error;
    if (r.active() && !closeDiagnosticFile(r, error))
        reportInternal(error);
    if (path.empty()) {
        setLastError("No diagnostic macro file name given.");
        return false;
    }
    if (!folderUsable(path, error)) {
        setLastError("Cannot record diagnostic macros: " + error);
        return false;
    }
    std::error_code ec;
    const bool appending = resume && fs::exists(path, ec);
    std::FILE *file = std::fopen(path.c_str(), appending ? "a" : "w");
    if (!file) {
        setLastError("Cannot open the diagnostic macro file \"" + path + "\": " + std::strerror(errno) + ".");
        return false;
    }
    r.file = file;
    r.path = path;
    r.tempPath.clear();
    r.writeFailed = false;
    if (!appending)
        writeText(r, kHeaderLine);
    if (!header.empty())
        writeText(r, commentLines(header));
    return true;
}

bool stopDiagnosticRecording(bool writeClosingText, const std::string &closingText)
{
    Recording &r = macro().diagnostic;
    if (!r.active()) {
        setLastError("No diagnostic macro recording is active.");
        return false;
    }
    if (writeClosingText && !closingText.empty())
        writeText(r, commentLines(closingText));
    std::string error;
    if (!closeDiagnosticFile(r, error)) {
        setLastError(error);
        return false;
    }
    return true;
}

void flushRecordingsForAbnormalEnd()
{
    MacroState &m = macro();
    std::string error;
    if (!finishUserFile(m.user, error))
        reportInternal(error);
    if (!closeDiagnosticFile(m.diagnostic, error))
        reportInternal(error);
}

void recordMacroText(const std::string &text)
{
    MacroState &m = macro();
    writeText(m.user, text);
    writeText(m.diagnostic, text);
}

std::string extendedCommandLine(const std::string &processor, const std::string &command)
{
    return "$!PROGRAMCOMMAND PROCESSOR = " + quoteMacroString(processor) + " TEXT = " + quoteMacroString(command);
}

bool implicitRecordingWanted()
{
    return macroRecordingActive() && !parentLock().implicitRecordingSuppressed();
}

void recordImplicitCommand(const std::string &command)
{
    if (implicitRecordingWanted())
        recordMacroText(command);
}

std::string styleValueLine(const StyleAddress &a, const StyleDatum &stored)
{
    std::string line = "$!STYLEVALUE PATH = " + quoteMacroString(joinStylePath(a.path));
    if (a.offset1 >= 1)
        line += " OFFSET1 = " + std::to_string(a.offset1);
    if (a.offset2 >= 1)
        line += " OFFSET2 = " + std::to_string(a.offset2);
    if (a.hasObjects)
        line += " OBJECTS = " + macroSetText(a.objects);
    switch (stored.kind) {
    case StyleDatum::Kind::Int:
        line += " IVALUE = " + std::to_string(stored.i);
        break;
    case StyleDatum::Kind::Double:
        line += " DVALUE = " + macroNumberText(stored.d);
        break;
    case StyleDatum::Kind::Text:
        line += " SVALUE = " + quoteMacroString(stored.s);
        break;
    case StyleDatum::Kind::Set:
        line += " SETVALUE = " + macroSetText(stored.set);
        break;
    default:
        break;
    }
    return line;
}

void recordStyleWrite(const StyleAddress &a, const StyleDatum &stored)
{
    if (!a.record || !implicitRecordingWanted() || stored.kind == StyleDatum::Kind::None)
        return;
    if (a.uniqueID != 0) {
        const Model &m = model();
        const Frame *frame = m.currentFrame();
        const Page *page = m.currentPage();
        if (!(frame && frame->id == a.uniqueID) && !(page && page->id == a.uniqueID))
            return;
    }
    recordMacroText(styleValueLine(a, stored));
}

void recordTakenStyleWrite(const StyleWrite &write, void *)
{
    if (write.taken)
        recordStyleWrite(write.address, *write.taken);
}

} // namespace vx
