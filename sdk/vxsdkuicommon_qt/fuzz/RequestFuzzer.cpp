// The status server's request framer and request parser over bytes from a
// client. The input is cut into reads at each byte 0xFF (not valid UTF-8,
// so never part of a request); an empty read is a pause of the stream.
#include "RequestFramer.h"
#include "StatusRequest.h"
#include "StatusRequestNames.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vantrex::sdk::ui::common::intern;

namespace {

// Small, so that inputs reach the over-long paths quickly.
const int maxLength = 64;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void check(const std::vector<RequestFramer::Frame>& frames, qint64& requestBytes)
{
    const QList<QByteArray> names = statusRequestNames();
    for (const RequestFramer::Frame& frame : frames) {
        if (frame.kind == RequestFramer::Frame::TooLong) {
            require(frame.text.isEmpty() || names.contains(frame.text));
            continue;
        }
        require(!frame.text.isEmpty() && frame.text.size() <= maxLength);
        require(!frame.text.contains('\0'));
        requestBytes += frame.text.size();

        const StatusRequest request = parseStatusRequest(QString::fromUtf8(frame.text));
        require(echoedName(request.name).size() <= maxEchoedNameLength);
        ArgumentReader arguments(request);
        std::string text;
        int32_t number = 0;
        bool flag = false;
        arguments.text("file_name", text);
        arguments.number("export_format", number);
        arguments.flag("use_anitialiasing", flag);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RequestFramer framer(statusRequestNames(), statusRequestNamesNeedingArguments(), maxLength);
    qint64 requestBytes = 0;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0xFF)
            continue;
        const QByteArray read(reinterpret_cast<const char*>(data + start), static_cast<int>(i - start));
        check(read.isEmpty() ? framer.pause() : framer.feed(read), requestBytes);
        start = i + 1;
    }
    check(framer.pause(), requestBytes);
    require(!framer.waitingForPause());
    require(requestBytes <= static_cast<qint64>(size));
    return 0;
}
