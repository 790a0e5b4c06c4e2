#include <usagestats/MessageLog.h>

#include <QDateTime>

#include <algorithm>

MessageListener::~MessageListener() = default;

MessageLog& MessageLog::getInstance()
{
    static MessageLog instance;
    return instance;
}

MessageLog::MessageLog() = default;
MessageLog::~MessageLog() = default;

void MessageLog::subscribe(MessageListener* listener)
{
    m_listeners.push_back(listener);
}

void MessageLog::unsubscribe(MessageListener* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void MessageLog::logMessage(MessageType_e type, const std::string& category, const std::string& action,
                            const std::string& label)
{
    std::string text = label;
    if (text.empty())
        text = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh:mm:ss")).toStdString();
    distribute(type, category, action, text);
}

void MessageLog::logMessage(MessageType_e type, const std::string& category, const std::string& action,
                            std::int32_t value)
{
    distribute(type, category, action, std::to_string(value));
}

void MessageLog::distribute(MessageType_e type, const std::string& category, const std::string& action,
                            const std::string& label)
{
    // Index walk: a listener may unsubscribe itself or others while handling.
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        MessageListener* listener = m_listeners[i];
        if (listener && (static_cast<std::int32_t>(type) & listener->getFilter()) != 0)
            listener->handleMessage(type, category, action, label);
    }
}

std::string MessageLog::MessageTypeText(MessageType_e type)
{
    switch (type) {
    case None:
        return "None";
    case Mandatory:
        return "Mandatory";
    case Optional:
        return "Optional";
    }
    return std::string();
}
