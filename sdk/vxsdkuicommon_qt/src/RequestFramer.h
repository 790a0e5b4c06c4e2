#pragma once
// Cuts the byte stream of an automation client into requests. A request is
// a name, optionally followed by arguments in parentheses; nothing else
// marks its end. Requests are cut where the grammar and the known request
// names allow:
// - a known name followed by "(" ends at the first ")";
// - a known name ends where another known name (or the start of one)
//   follows it, or at a zero byte;
// - a known name that needs arguments, text that may still grow into a
//   known name and an unclosed "(" wait for more bytes until the stream
//   pauses;
// - any other text is one request up to the end of the bytes received, a
//   zero byte, or the ")" after its first "("; text that reaches the
//   bound with none of these waits for more bytes.
// Zero bytes separate requests and are dropped. A request longer than the
// bound is dropped with everything that arrives until the next pause, and
// reported once at that pause.
//
// The owner calls pause() when no bytes arrived for a while after
// waitingForPause() turned true.

#include <QByteArray>
#include <QList>

#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

class RequestFramer {
public:
    struct Frame {
        enum Kind { Request, TooLong };
        Kind kind;
        // The request; for TooLong, the known name it began with (empty
        // when it began with none).
        QByteArray text;
    };

    RequestFramer(QList<QByteArray> knownNames, QList<QByteArray> namesNeedingArguments, int maxLength);

    // The requests completed by these bytes, in order.
    std::vector<Frame> feed(const QByteArray& bytes);
    // The stream paused: what was waiting becomes a request as it stands,
    // and a dropped over-long request is reported.
    std::vector<Frame> pause();
    // Bytes are held back (or dropped) until more arrive or the stream
    // pauses.
    bool waitingForPause() const;

private:
    enum class Cut { Complete, NeedMore };
    Cut cut(int& length) const;
    void frameAvailable(std::vector<Frame>& frames);
    void startDropping(const QByteArray& request);
    QByteArray longestKnownPrefix(const QByteArray& text) const;
    bool isStrictPrefixOfKnownName(const QByteArray& text) const;
    bool startsWithKnownNameOrPrefix(const QByteArray& text) const;
    bool needsArguments(const QByteArray& name) const;

    QList<QByteArray> m_knownNames;
    QList<QByteArray> m_namesNeedingArguments;
    int m_maxLength;
    QByteArray m_buffer;
    bool m_dropping = false;
    QByteArray m_droppedName;
};

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
