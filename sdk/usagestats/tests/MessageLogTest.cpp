#include <usagestats/MessageLog.h>

#include <QDateTime>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

struct Received {
    std::string who;
    MessageType_e type;
    std::string category, action, label;
};

class RecordingListener : public MessageListener {
public:
    RecordingListener(std::vector<Received>& out, std::string name, std::int32_t mask = -1)
        : m_out(out), m_name(std::move(name))
    {
        filter = mask;
    }
    void handleMessage(MessageType_e type, const std::string& category, const std::string& action,
                       const std::string& label) override
    {
        m_out.push_back({m_name, type, category, action, label});
    }

private:
    std::vector<Received>& m_out;
    std::string m_name;
};

// Subscribes for the length of a test.
class Subscription {
public:
    explicit Subscription(MessageListener* l) : m_listener(l) { MessageLog::getInstance().subscribe(l); }
    ~Subscription() { MessageLog::getInstance().unsubscribe(m_listener); }

private:
    MessageListener* m_listener;
};

std::vector<std::string> receivers(const std::vector<Received>& got)
{
    std::vector<std::string> names;
    for (const Received& r : got)
        names.push_back(r.who);
    return names;
}

} // namespace

TEST(MessageLog, FilterDecidesWhoReceives)
{
    struct Case {
        MessageType_e type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {None, {}},
        {Mandatory, {"all", "mandatory", "both"}},
        {Optional, {"all", "optional", "both"}},
    };
    std::vector<Received> got;
    RecordingListener all(got, "all"), mandatory(got, "mandatory", 1), optional(got, "optional", 2),
        both(got, "both", 3), nothing(got, "nothing", 0);
    EXPECT_EQ(-1, all.getFilter());
    Subscription s1(&all), s2(&mandatory), s3(&optional), s4(&both), s5(&nothing);
    for (const Case& c : cases) {
        got.clear();
        MessageLog::getInstance().logMessage(c.type, "Grid", "Loader", "EGRID");
        EXPECT_EQ(c.expected, receivers(got)) << MessageLog::MessageTypeText(c.type);
        for (const Received& r : got) {
            EXPECT_EQ(c.type, r.type);
            EXPECT_EQ("Grid", r.category);
            EXPECT_EQ("Loader", r.action);
            EXPECT_EQ("EGRID", r.label);
        }
    }
}

TEST(MessageLog, IntegerLabels)
{
    std::vector<Received> got;
    RecordingListener listener(got, "l");
    Subscription s(&listener);
    for (std::int32_t value : {-12, 0, 2147483647}) {
        got.clear();
        MessageLog::getInstance().logMessage(Optional, "Grid", "Cells Total", value);
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(std::to_string(value), got[0].label);
    }
}

TEST(MessageLog, EmptyLabelBecomesLocalTimeStamp)
{
    std::vector<Received> got;
    RecordingListener listener(got, "l");
    Subscription s(&listener);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    MessageLog::getInstance().logMessage(Mandatory, "Startup", "Time", std::string());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    ASSERT_EQ(1u, got.size());
    const std::string& label = got[0].label;
    EXPECT_TRUE(std::regex_match(label, std::regex(R"(\d{4}-\d{2}-\d{2}-\d{2}:\d{2}:\d{2})"))) << label;
    const QDateTime stamp = QDateTime::fromString(QString::fromStdString(label), "yyyy-MM-dd-hh:mm:ss");
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after) << label;
}

TEST(MessageLog, SubscriptionOrderAndDuplicates)
{
    std::vector<Received> got;
    RecordingListener a(got, "a"), b(got, "b");
    MessageLog& log = MessageLog::getInstance();
    log.subscribe(&a);
    log.subscribe(&b);
    log.subscribe(&a);
    log.subscribe(nullptr); // skipped
    log.logMessage(Optional, "c", "a", "l");
    EXPECT_EQ(std::vector<std::string>({"a", "b", "a"}), receivers(got));

    got.clear();
    log.unsubscribe(&a); // the first of the two
    log.logMessage(Optional, "c", "a", "l");
    EXPECT_EQ(std::vector<std::string>({"b", "a"}), receivers(got));

    log.unsubscribe(&a);
    log.unsubscribe(&b);
    log.unsubscribe(nullptr);
    log.unsubscribe(&b); // absent: nothing happens
    got.clear();
    log.logMessage(Optional, "c", "a", "l");
    EXPECT_TRUE(got.empty());
}

TEST(MessageLog, TypeTexts)
{
    EXPECT_EQ("None", MessageLog::MessageTypeText(None));
    EXPECT_EQ("Mandatory", MessageLog::MessageTypeText(Mandatory));
    EXPECT_EQ("Optional", MessageLog::MessageTypeText(Optional));
    EXPECT_EQ("", MessageLog::MessageTypeText(static_cast<MessageType_e>(5)));
}
