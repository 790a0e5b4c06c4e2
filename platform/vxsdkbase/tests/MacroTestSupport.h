// Fixtures of the macro tests: macro files written into the test's own
// folder, a fake extended command processor and a message-box recorder.
#pragma once

#include "TestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vxtest {

// The program side of the extended commands. Commands it knows by their
// first word:
//   FAIL <text>   answers FALSE with the error text "failed: <text>"
//   FAILSILENT    answers FALSE without an error text
//   THROW         throws
//   IDLE          queues an idle task that logs "idle" after the command
//   RUN <file>    runs that macro file (nested)
// anything else succeeds. Each received text is logged.
class FakeProcessor {
public:
    FakeProcessor() { current() = this; }
    ~FakeProcessor() { current() = nullptr; }
    FakeProcessor(const FakeProcessor &) = delete;
    FakeProcessor &operator=(const FakeProcessor &) = delete;

    static VexBoolean_t process(const char *text, char **errorText)
    {
        FakeProcessor *self = current();
        const std::string command = text ? text : "";
        self->log.push_back(command);
        const std::string word = command.substr(0, command.find(' '));
        const std::string rest = command.size() > word.size() ? command.substr(word.size() + 1) : "";
        if (word == "FAIL") {
            const std::string message = "failed: " + rest;
            char *p = VexUtilStringAlloc(static_cast<LgIndex_t>(message.size() + 1), "Macro Error");
            message.copy(p, message.size());
            *errorText = p;
            return FALSE;
        }
        if (word == "FAILSILENT")
            return FALSE;
        if (word == "THROW")
            throw std::runtime_error("processor exploded");
        if (word == "IDLE")
            VexUtilOnIdleQueueAddCallback(&FakeProcessor::idleTask, 0);
        if (word == "RUN")
            return VexUtilMacroRunFile(rest.c_str());
        return TRUE;
    }

    void registerUnder(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            EXPECT_EQ(VexUtilMacroAddCommandCallback(name, &FakeProcessor::process), TRUE) << name;
    }

    std::vector<std::string> log;

private:
    static FakeProcessor *&current()
    {
        static FakeProcessor *p = nullptr;
        return p;
    }
    static void idleTask(VexArbParam_t) { current()->log.push_back("idle"); }
};

struct HostMessages {
    struct Message {
        std::string text;
        MessageBoxType_e kind;
    };
    std::vector<Message> shown;
    MessageBoxReply_e reply = MessageBoxReply_Ok;

    void install() { VexEngDialogMessageBoxRegisterCallback(&HostMessages::show, reinterpret_cast<VexArbParam_t>(this)); }

private:
    static MessageBoxReply_e show(const char *text, MessageBoxType_e kind, VexArbParam_t client)
    {
        auto *self = reinterpret_cast<HostMessages *>(client);
        self->shown.push_back({text ? text : "", kind});
        return self->reply;
    }
};

class MacroTest : public EngineTest {
protected:
    std::string path(const std::string &name) const { return home_ + "/" + name; }

    // A macro file of the given lines after the "#!MC 1000" header.
    std::string writeMacro(const std::string &name, const std::vector<std::string> &lines)
    {
        std::ofstream out(path(name), std::ios::binary);
        out << "#!MC 1000\n";
        for (const auto &line : lines)
            out << line << "\n";
        return path(name);
    }

    static std::string readFile(const std::string &file) { return testsupport::readFile(file); }

    static std::vector<std::string> readLines(const std::string &file)
    {
        std::vector<std::string> lines;
        std::istringstream in(readFile(file));
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    static bool run(const std::string &file) { return VexUtilMacroRunFile(file.c_str()) == TRUE; }

    static std::string expand(const char *text, bool *ok = nullptr)
    {
        EngineText out;
        const bool done = VexAppMacroExpandMacroVariables(text, out.out()) == TRUE;
        if (ok)
            *ok = done;
        return done ? out.str() : "<failed>";
    }
};

} // namespace vxtest
