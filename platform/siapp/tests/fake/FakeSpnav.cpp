// A stand-in for libspnav that the kit's tests load in its place: the
// "daemon" answers or not as the test says, and events come from a queue the
// test fills.

#include <deque>
#include <unistd.h>

namespace {

struct Event {
    int type;
    int values[8];
};

struct State {
    bool daemonUp = false;
    bool connected = false;
    int opens = 0;
    int closes = 0;
    int pipe[2] = {-1, -1};
    std::deque<Event> events;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int spnav_open(void)
{
    State &s = state();
    ++s.opens;
    if (!s.daemonUp)
        return -1;
    if (s.pipe[0] < 0 && ::pipe(s.pipe) != 0)
        return -1;
    s.connected = true;
    return 0;
}

__attribute__((visibility("default"))) int spnav_close(void)
{
    State &s = state();
    ++s.closes;
    s.connected = false;
    return 0;
}

__attribute__((visibility("default"))) int spnav_fd(void)
{
    State &s = state();
    return s.connected ? s.pipe[0] : -1;
}

// Writes the queued event in libspnav's layout: type, then the members.
__attribute__((visibility("default"))) int spnav_poll_event(void *event)
{
    State &s = state();
    if (!s.connected || s.events.empty())
        return 0;
    const Event e = s.events.front();
    s.events.pop_front();
    int *out = static_cast<int *>(event);
    out[0] = e.type;
    for (int i = 0; i < 8; ++i)
        out[1 + i] = e.values[i];
    return e.type;
}

// Test controls.
__attribute__((visibility("default"))) void fake_spnav_set_daemon(int up)
{
    state().daemonUp = up != 0;
}

__attribute__((visibility("default"))) void fake_spnav_push(int type, int v0, int v1, int v2, int v3,
                                                            int v4, int v5, int v6)
{
    state().events.push_back(Event{type, {v0, v1, v2, v3, v4, v5, v6, 0}});
}

__attribute__((visibility("default"))) int fake_spnav_pending(void)
{
    return static_cast<int>(state().events.size());
}

__attribute__((visibility("default"))) int fake_spnav_opens(void)
{
    return state().opens;
}

__attribute__((visibility("default"))) int fake_spnav_closes(void)
{
    return state().closes;
}

__attribute__((visibility("default"))) int fake_spnav_read_end(void)
{
    return state().pipe[0];
}

} // extern "C"
