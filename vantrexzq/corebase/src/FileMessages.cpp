#include <zqcorebase/FileMessages.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace vantrexzq {

namespace {

struct MessageState {
    std::mutex mutex;
    FileMessageHandler handler;
};

MessageState& messageState()
{
    static MessageState state;
    return state;
}

} // namespace

FileMessageHandler setFileMessageHandler(FileMessageHandler handler)
{
    std::lock_guard<std::mutex> lock(messageState().mutex);
    std::swap(messageState().handler, handler);
    return handler;
}

void showFileMessage(int type, const std::string& text)
{
    FileMessageHandler handler;
    {
        std::lock_guard<std::mutex> lock(messageState().mutex);
        handler = messageState().handler;
    }
    if (handler) {
        handler(type, text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace vantrexzq
