#include "RequestFramer.h"

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

RequestFramer::RequestFramer(QList<QByteArray> knownNames, QList<QByteArray> namesNeedingArguments, int maxLength)
    : m_knownNames(std::move(knownNames)), m_namesNeedingArguments(std::move(namesNeedingArguments)),
      m_maxLength(maxLength)
{
}

std::vector<RequestFramer::Frame> RequestFramer::feed(const QByteArray& bytes)
{
    std::vector<Frame> frames;
    if (m_dropping)
        return frames;
    m_buffer.append(bytes);
    frameAvailable(frames);
    return frames;
}

std::vector<RequestFramer::Frame> RequestFramer::pause()
{
    std::vector<Frame> frames;
    if (m_dropping) {
        frames.push_back({Frame::TooLong, m_droppedName});
        m_dropping = false;
        m_droppedName.clear();
        return frames;
    }
    if (!m_buffer.isEmpty()) {
        // Whatever waited is taken as it stands (a zero byte cannot be in
        // it: zero bytes always complete a request).
        if (m_buffer.size() > m_maxLength)
            frames.push_back({Frame::TooLong, longestKnownPrefix(m_buffer)});
        else
            frames.push_back({Frame::Request, m_buffer});
        m_buffer.clear();
    }
    return frames;
}

bool RequestFramer::waitingForPause() const
{
    return m_dropping || !m_buffer.isEmpty();
}

void RequestFramer::frameAvailable(std::vector<Frame>& frames)
{
    while (!m_buffer.isEmpty()) {
        if (m_buffer.at(0) == '\0') {
            m_buffer.remove(0, 1);
            continue;
        }
        int length = 0;
        const Cut result = cut(length);
        if (result == Cut::NeedMore) {
            if (m_buffer.size() > m_maxLength)
                startDropping(m_buffer);
            return;
        }
        const QByteArray request = m_buffer.left(length);
        if (request.size() > m_maxLength) {
            startDropping(request);
            return;
        }
        m_buffer.remove(0, length);
        frames.push_back({Frame::Request, request});
    }
}

void RequestFramer::startDropping(const QByteArray& request)
{
    m_dropping = true;
    m_droppedName = longestKnownPrefix(request);
    m_buffer.clear();
}

RequestFramer::Cut RequestFramer::cut(int& length) const
{
    const QByteArray& b = m_buffer;
    const int zero = b.indexOf('\0');
    const QByteArray name = longestKnownPrefix(b);
    if (!name.isEmpty()) {
        const int n = name.size();
        if (n == b.size()) {
            if (needsArguments(name))
                return Cut::NeedMore;
            length = n;
            return Cut::Complete;
        }
        const char next = b.at(n);
        if (next == '\0') {
            length = n;
            return Cut::Complete;
        }
        if (next == '(') {
            const int close = b.indexOf(')', n);
            if (zero >= 0 && (close < 0 || zero < close)) {
                length = zero;
                return Cut::Complete;
            }
            if (close < 0)
                return Cut::NeedMore;
            length = close + 1;
            return Cut::Complete;
        }
        if (startsWithKnownNameOrPrefix(b.mid(n))) {
            length = n;
            return Cut::Complete;
        }
        // The name runs on into other text: not a request name.
    } else if (zero < 0 && isStrictPrefixOfKnownName(b)) {
        return Cut::NeedMore;
    }

    const int open = b.indexOf('(');
    if (open >= 0 && (zero < 0 || open < zero)) {
        const int close = b.indexOf(')', open);
        if (close >= 0 && (zero < 0 || close < zero)) {
            length = close + 1;
            return Cut::Complete;
        }
        if (zero >= 0) {
            length = zero;
            return Cut::Complete;
        }
        return Cut::NeedMore;
    }
    if (zero >= 0) {
        length = zero;
        return Cut::Complete;
    }
    // Text that has reached the bound without an end may still grow past
    // it: it waits, to be dropped as one over-long request.
    if (b.size() >= m_maxLength)
        return Cut::NeedMore;
    length = b.size();
    return Cut::Complete;
}

QByteArray RequestFramer::longestKnownPrefix(const QByteArray& text) const
{
    QByteArray best;
    for (const QByteArray& name : m_knownNames) {
        if (name.size() > best.size() && text.startsWith(name))
            best = name;
    }
    return best;
}

bool RequestFramer::isStrictPrefixOfKnownName(const QByteArray& text) const
{
    for (const QByteArray& name : m_knownNames) {
        if (name.size() > text.size() && name.startsWith(text))
            return true;
    }
    return false;
}

bool RequestFramer::startsWithKnownNameOrPrefix(const QByteArray& text) const
{
    return !longestKnownPrefix(text).isEmpty() || isStrictPrefixOfKnownName(text);
}

bool RequestFramer::needsArguments(const QByteArray& name) const
{
    return m_namesNeedingArguments.contains(name);
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
