// Taking a request text apart and reading its arguments.
#include "StatusRequest.h"

#include <gtest/gtest.h>

using namespace vantrex::sdk::ui::common::intern;

namespace {

std::string describe(const StatusRequest& r)
{
    std::string text = r.name.toStdString() + (r.malformed ? " (malformed)" : "") + ":";
    for (const auto& kv : r.arguments)
        text += " [" + kv.first + "]=[" + kv.second + "]" + (r.malformedArguments.count(kv.first) ? "!" : "");
    return text;
}

} // namespace

TEST(StatusRequest, NameAndArguments)
{
    const struct {
        const char* text;
        const char* parsed;
    } cases[] = {
        {"dataset_exists", "dataset_exists:"},
        {"play_macro_file( File_Name = run.mcr )", "play_macro_file: [file_name]=[run.mcr]"},
        {"set_aut_sidebar_visibility( SHOW = True )", "set_aut_sidebar_visibility: [show]=[True]"},
        {"play_macro_file(file_name=a.mcr,file_name=b.mcr)", "play_macro_file: [file_name]=[a.mcr]"},
        {"play_macro_file(file_name=a=b.mcr)", "play_macro_file: [file_name]=[a]!"},
        {"play_macro_file(file_name=a.mcr,file_name=b=c)", "play_macro_file: [file_name]=[a.mcr]"},
        {"play_macro_file(file_name=a(b).mcr)", "play_macro_file (malformed): [file_name]=[a]"},
        {"wait_for_idle(x=1)junk", "wait_for_idle (malformed): [x]=[1]"},
        {"export_image(a=1, b = 2 ,c)", "export_image: [a]=[1] [b]=[2]"},
        {"wait_for_idle()", "wait_for_idle:"},
        {"wait_for_idle(", "wait_for_idle:"},
        {" dataset_exists\n", " dataset_exists\n:"},
        {"", ":"},
        {"play_macro_file(file_name=Ärger.mcr)", "play_macro_file: [file_name]=[Ärger.mcr]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(parseStatusRequest(QString::fromUtf8(c.text))), c.parsed);
    }
}

TEST(StatusRequest, ArgumentsAreReadOrReportedOnce)
{
    const StatusRequest request = parseStatusRequest(
        "export_image(n=12px, m=-3, t=True, z=0, big=99999999999, e=, f=1=2, one=1, two=256)");
    ArgumentReader r(request);
    int32_t number = 0;
    EXPECT_TRUE(r.number("n", number));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(r.number("m", number));
    EXPECT_EQ(number, -3);
    bool flag = false;
    EXPECT_TRUE(r.flag("one", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(r.flag("two", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(r.flag("z", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(r.error().empty());

    const struct {
        const char* key;
        const char* error;
    } failures[] = {
        {"t", "Malformed Argument: t"},   {"big", "Malformed Argument: big"}, {"e", "Malformed Argument: e"},
        {"f", "Malformed Argument: f"},   {"absent", "Missing Argument: absent"},
    };
    for (const auto& f : failures) {
        ArgumentReader reader(request);
        number = 77;
        EXPECT_FALSE(reader.number(f.key, number)) << f.key;
        EXPECT_EQ(number, 77);
        EXPECT_EQ(reader.error(), f.error);
        // The first failure stays.
        std::string text;
        EXPECT_FALSE(reader.text("other", text));
        EXPECT_EQ(reader.error(), f.error);
    }
}

TEST(StatusRequest, RepliesEchoABoundedPrefixOfTheName)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x9B\xA2"); // one character, two UTF-16 units
    const QString x63(maxEchoedNameLength - 1, QLatin1Char('x'));
    const struct {
        QString name;
        QString echoed;
    } cases[] = {
        {"dataset_exists", "dataset_exists"},
        {"", ""},
        {QString(maxEchoedNameLength, 'y'), QString(maxEchoedNameLength, 'y')},
        {QString(3000, 'y'), QString(maxEchoedNameLength, 'y')},
        {x63 + pair + "tail", x63},
        {x63.left(62) + pair + "tail", x63.left(62) + pair},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.left(80).toStdString());
        EXPECT_EQ(echoedName(c.name), c.echoed);
    }
}
