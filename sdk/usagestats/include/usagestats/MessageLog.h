#pragma once
// The process-wide distribution of typed messages (category, action, label):
// every subscribed listener whose filter shares a bit with the message's type
// receives it at once. Nothing is stored.

#include <usagestats/usagestats_export.h>

#include <cstdint>
#include <string>
#include <vector>

enum MessageType_e { None = 0, Mandatory = 1, Optional = 2 };

class USAGESTATS_EXPORT MessageListener {
public:
    MessageListener() = default;
    virtual ~MessageListener();

    virtual void handleMessage(MessageType_e type, const std::string& category, const std::string& action,
                               const std::string& label) = 0;

    std::int32_t getFilter() const { return filter; }

protected:
    // Bit mask of the message types taken; every type by default.
    std::int32_t filter = -1;
};

class USAGESTATS_EXPORT MessageLog {
public:
    static MessageLog& getInstance();
    virtual ~MessageLog();

    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Listeners are not owned; an owner unsubscribes before destroying one.
    void subscribe(MessageListener* listener);
    // Removes the first occurrence only.
    void unsubscribe(MessageListener* listener);

    // An empty label is replaced by the local time, "yyyy-MM-dd-hh:mm:ss".
    void logMessage(MessageType_e type, const std::string& category, const std::string& action,
                    const std::string& label);
    void logMessage(MessageType_e type, const std::string& category, const std::string& action,
                    std::int32_t value);

    // "None", "Mandatory", "Optional"; empty for any other value.
    static std::string MessageTypeText(MessageType_e type);

private:
    MessageLog();
    void distribute(MessageType_e type, const std::string& category, const std::string& action,
                    const std::string& label);

    std::vector<MessageListener*> m_listeners;
};
