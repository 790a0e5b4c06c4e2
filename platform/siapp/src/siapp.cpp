// The 3D-mouse kit over libspnav, loaded at run time.

#include <siapp/siapp.h>

#include <zqsys/DynamicLibrary.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

struct SiDevice {
    int generation;
};

namespace {

// libspnav's event, as the library lays it out: a union that starts with the
// event type. The reserve keeps room for the larger events of newer versions.
struct SpnavMotion {
    int type;
    int x, y, z;
    int rx, ry, rz;
    unsigned int period;
    int *data;
};

struct SpnavButton {
    int type;
    int press;
    int bnum;
};

union SpnavEvent {
    int type;
    SpnavMotion motion;
    SpnavButton button;
    unsigned char reserve[256];
};

constexpr int kSpnavMotion = 1;
constexpr int kSpnavButton = 2;

using OpenFn = int (*)();
using CloseFn = int (*)();
using FdFn = int (*)();
using PollFn = int (*)(SpnavEvent *);

// Button n gives action n of the view commands: the command codes in the
// order of those actions.
constexpr std::array<int, SI_BUTTON_COMMAND_COUNT> kButtonCommands = {2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12};

struct Kit {
    std::mutex mutex;
    zqsys::DynamicLibrary library;
    OpenFn open = nullptr;
    CloseFn close = nullptr;
    FdFn fd = nullptr;
    PollFn poll = nullptr;
    bool connected = false;
    // Handles stay valid for one initialisation only. Devices of earlier
    // initialisations are kept (retired), so that a stale handle never
    // points at freed memory or at the current device.
    int generation = 0;
    SiDevice *device = nullptr;
    std::vector<std::unique_ptr<SiDevice>> devices;
};

Kit &kit()
{
    static Kit instance;
    return instance;
}

bool isFile(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Where libspnav may live: ZQ_SPNAV_LIBRARY alone when set (an absolute
// path), else next to this library, then the system's library folders.
std::vector<std::string> libraryCandidates()
{
    if (const char *chosen = std::getenv("ZQ_SPNAV_LIBRARY"))
        return {chosen};
    std::vector<std::string> folders;
    try {
        folders.push_back(zqsys::libraryFolderOf(reinterpret_cast<const void *>(&SiInitialize)));
    } catch (const zqsys::DynamicLibraryError &) {
    }
    for (const char *folder : {"/usr/local/lib", "/usr/lib/" SIAPP_LIBRARY_ARCH, "/lib/" SIAPP_LIBRARY_ARCH,
                               "/usr/lib64", "/usr/lib"})
        folders.emplace_back(folder);
    std::vector<std::string> candidates;
    for (const std::string &folder : folders)
        for (const char *name : {"libspnav.so.0", "libspnav.so"})
            candidates.push_back(folder + "/" + name);
    return candidates;
}

void unloadLocked(Kit &k)
{
    if (k.connected && k.close)
        k.close();
    k.connected = false;
    k.device = nullptr;
    k.open = nullptr;
    k.close = nullptr;
    k.fd = nullptr;
    k.poll = nullptr;
    k.library.unload();
    ++k.generation;
}

bool loadLocked(Kit &k)
{
    for (const std::string &path : libraryCandidates()) {
        if (path.empty() || path.front() != '/' || !isFile(path))
            continue;
        try {
            zqsys::DynamicLibrary library(path);
            auto open = reinterpret_cast<OpenFn>(library.findSymbol("spnav_open"));
            auto close = reinterpret_cast<CloseFn>(library.findSymbol("spnav_close"));
            auto fd = reinterpret_cast<FdFn>(library.findSymbol("spnav_fd"));
            auto poll = reinterpret_cast<PollFn>(library.findSymbol("spnav_poll_event"));
            if (!open || !close || !fd || !poll)
                continue;
            k.library = std::move(library);
            k.open = open;
            k.close = close;
            k.fd = fd;
            k.poll = poll;
            return true;
        } catch (const zqsys::DynamicLibraryError &) {
        }
    }
    return false;
}

bool validLocked(const Kit &k, SiHandle handle)
{
    return handle && k.connected && handle == k.device && handle->generation == k.generation;
}

} // namespace

extern "C" {

int SiInitialize(void)
{
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (k.connected)
        return SI_OK;
    unloadLocked(k);
    if (!loadLocked(k))
        return SI_NO_DRIVER;
    if (k.open() == -1) {
        unloadLocked(k);
        return SI_NO_DRIVER;
    }
    k.connected = true;
    return SI_OK;
}

int SiGetNumDevices(void)
{
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    return k.connected ? 1 : 0;
}

void SiOpenWinInit(SiOpenData *data, unsigned long long window)
{
    if (data)
        data->window = window;
}

int SiSetUiMode(SiHandle, unsigned int)
{
    return SI_OK;
}

SiHandle SiOpen(const char *, int, const SiDeviceMask *, int, const SiOpenData *)
{
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (!k.connected)
        return nullptr;
    if (!k.device) {
        k.devices.push_back(std::make_unique<SiDevice>(SiDevice{k.generation}));
        k.device = k.devices.back().get();
    }
    return k.device;
}

void SiTerminate(void)
{
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    unloadLocked(k);
}

void SiGetEventWinInit(SiEventInput *input, unsigned int message, unsigned long long wParam,
                       long long lParam)
{
    if (!input)
        return;
    input->message = message;
    input->wParam = wParam;
    input->lParam = lParam;
}

int SiGetEvent(SiHandle handle, int, const SiEventInput *input, SiEventRecord *record)
{
    if (!input || !record)
        return SI_NOT_AN_EVENT;
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (!validLocked(k, handle))
        return SI_NOT_AN_EVENT;
    // Button releases and events of kinds the kit does not report are
    // skipped; the first event worth reporting is answered.
    for (;;) {
        SpnavEvent event {};
        if (k.poll(&event) <= 0)
            return SI_NOT_AN_EVENT;
        *record = SiEventRecord{};
        if (event.type == kSpnavMotion) {
            const SpnavMotion &m = event.motion;
            record->axes[SI_TX] = m.x;
            record->axes[SI_TY] = m.y;
            record->axes[SI_TZ] = m.z;
            record->axes[SI_RX] = m.rx;
            record->axes[SI_RY] = m.ry;
            record->axes[SI_RZ] = m.rz;
            record->period = m.period;
            const bool atRest = m.x == 0 && m.y == 0 && m.z == 0 && m.rx == 0 && m.ry == 0 && m.rz == 0;
            record->type = atRest ? SI_EVENT_MOTION_END : SI_EVENT_MOTION;
            return SI_DEVICE_EVENT;
        }
        if (event.type == kSpnavButton && event.button.press) {
            const int command = SiButtonCommand(event.button.bnum);
            if (command == 0)
                continue;
            record->type = SI_EVENT_COMMAND;
            record->command = command;
            return SI_DEVICE_EVENT;
        }
    }
}

int SiGetEventSource(SiHandle handle)
{
    Kit &k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (!validLocked(k, handle))
        return -1;
    return k.fd();
}

int SiButtonCommand(int button)
{
    if (button < 0 || button >= static_cast<int>(kButtonCommands.size()))
        return 0;
    return kButtonCommands[static_cast<std::size_t>(button)];
}

} // extern "C"
