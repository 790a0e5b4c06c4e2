// Cutting the client's byte stream into requests.
#include "RequestFramer.h"
#include "StatusRequestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::sdk::ui::common::intern::RequestFramer;

namespace {

const int maxLength = 40;

RequestFramer framer()
{
    using namespace vantrex::sdk::ui::common::intern;
    return RequestFramer(statusRequestNames(), statusRequestNamesNeedingArguments(), maxLength);
}

// "r:<text>" for a request, "long:<name>" for an over-long one, "|" for a
// pause.
std::vector<std::string> run(const std::vector<std::string>& steps)
{
    RequestFramer f = framer();
    std::vector<std::string> out;
    for (const std::string& step : steps) {
        const auto frames = step == "|" ? f.pause() : f.feed(QByteArray(step.data(), static_cast<int>(step.size())));
        for (const auto& frame : frames) {
            const std::string text(frame.text.constData(), static_cast<size_t>(frame.text.size()));
            out.push_back((frame.kind == RequestFramer::Frame::Request ? "r:" : "long:") + text);
        }
    }
    return out;
}

std::string withZero(const std::string& a, const std::string& b)
{
    return a + std::string(1, '\0') + b;
}

} // namespace

TEST(RequestFramer, CutsRequestsWhereTheGrammarAllows)
{
    const struct {
        const char* what;
        std::vector<std::string> steps;
        std::vector<std::string> frames;
    } cases[] = {
        {"one request", {"dataset_exists"}, {"r:dataset_exists"}},
        {"one with arguments", {"play_macro_file(file_name=a.mcr)"}, {"r:play_macro_file(file_name=a.mcr)"}},
        {"two names in one read", {"dataset_existsframe_plottype"}, {"r:dataset_exists", "r:frame_plottype"}},
        {"same name twice", {"wait_for_idlewait_for_idle"}, {"r:wait_for_idle", "r:wait_for_idle"}},
        {"arguments then a name",
         {"set_aut_sidebar_visibility(show=True)dataset_change"},
         {"r:set_aut_sidebar_visibility(show=True)", "r:dataset_change"}},
        {"name split across reads", {"dataset_ex", "ists"}, {"r:dataset_exists"}},
        {"arguments split across reads",
         {"play_macro_file(file_na", "me=run.mcr)"},
         {"r:play_macro_file(file_name=run.mcr)"}},
        {"name needing arguments, then its arguments",
         {"export_image", "(file_name=x.png)"},
         {"r:export_image(file_name=x.png)"}},
        {"name needing arguments, then a pause", {"play_macro_file", "|"}, {"r:play_macro_file"}},
        {"unclosed parenthesis, then a pause", {"play_macro_file(file_name=a", "|"}, {"r:play_macro_file(file_name=a"}},
        {"start of a name, then a pause", {"datas", "|"}, {"r:datas"}},
        {"complete name, then the start of another",
         {"dataset_existsdata", "set_change"},
         {"r:dataset_exists", "r:dataset_change"}},
        {"zero bytes separate", {withZero("dataset_exists", "frame_plottype")}, {"r:dataset_exists", "r:frame_plottype"}},
        {"zero byte cuts an argument list",
         {withZero("play_macro_file(file_name=a", ")")},
         {"r:play_macro_file(file_name=a", "r:)"}},
        {"leading zero bytes are dropped", {std::string(3, '\0') + "dataset_exists"}, {"r:dataset_exists"}},
        {"unknown name", {"Dataset_Exists"}, {"r:Dataset_Exists"}},
        {"unknown name with arguments", {"foo(a=1)dataset_exists"}, {"r:foo(a=1)", "r:dataset_exists"}},
        {"line end stays with the request", {"dataset_exists\n"}, {"r:dataset_exists\n"}},
        {"leading blank stays with the request", {" dataset_exists"}, {"r: dataset_exists"}},
        {"nothing waits after a complete request", {"dataset_exists", "|"}, {"r:dataset_exists"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), c.frames);
    }
}

TEST(RequestFramer, DropsAnOverLongRequestWithWhatFollowsUntilAPause)
{
    const std::string longArgument = "play_macro_file(file_name=" + std::string(50, 'a');
    const struct {
        const char* what;
        std::vector<std::string> steps;
        std::vector<std::string> frames;
    } cases[] = {
        {"complete but too long", {longArgument + ")dataset_exists", "|"}, {"long:play_macro_file"}},
        {"still growing", {longArgument, "bbb)", "|"}, {"long:play_macro_file"}},
        {"unknown text", {std::string(60, 'x'), "|"}, {"long:"}},
        {"unknown text in reads of the bound", {std::string(40, 'x'), std::string(40, 'x'), "x", "|"}, {"long:"}},
        {"unknown text of exactly the bound", {std::string(40, 'x'), "|"}, {"r:" + std::string(40, 'x')}},
        {"unknown text of the bound ended by a zero byte",
         {withZero(std::string(40, 'x'), "dataset_exists")},
         {"r:" + std::string(40, 'x'), "r:dataset_exists"}},
        {"requests before it stay", {"dataset_exists" + longArgument, "|"}, {"r:dataset_exists", "long:play_macro_file"}},
        {"after the pause all is well", {longArgument, "|", "wait_for_idle"}, {"long:play_macro_file", "r:wait_for_idle"}},
        {"exactly the bound", {"play_macro_file(file_name=" + std::string(13, 'a') + ")"},
         {"r:play_macro_file(file_name=" + std::string(13, 'a') + ")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), c.frames);
    }
}

TEST(RequestFramer, SaysWhenItWaitsForAPause)
{
    RequestFramer f = framer();
    f.feed("dataset_exists");
    EXPECT_FALSE(f.waitingForPause());
    f.feed("dataset_");
    EXPECT_TRUE(f.waitingForPause());
    f.pause();
    EXPECT_FALSE(f.waitingForPause());
    f.feed(QByteArray(100, 'z') + "(");
    EXPECT_TRUE(f.waitingForPause());
    EXPECT_TRUE(f.feed("dataset_exists").empty());
}
