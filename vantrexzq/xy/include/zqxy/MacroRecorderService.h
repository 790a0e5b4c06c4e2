#pragma once
// What the XY side asks of the program's macro language to record commands:
// whether recording is on (and no project is being read), one command with
// one attribute, or a command built attribute by attribute and written out.
// Commands, attributes and value words are given by their macro names. The
// macro engine implements it and registers it with
// Service<XYMacroRecorderInterface>; without it nothing is recorded.

#include <zqxy/zqxy_export.h>

#include <string>
#include <variant>
#include <vector>

namespace vantrexzq {

// A value word of the macro language (ASCENDING, CYCLE, WELLS ...).
struct MacroWord {
    std::string word;
    bool operator==(const MacroWord& other) const { return word == other.word; }
};

using MacroValue = std::variant<bool, int, double, std::string, MacroWord, std::vector<std::string>,
                                std::vector<MacroWord>>;

class ZQXY_EXPORT XYMacroRecorderInterface {
public:
    static constexpr const char* serviceName = "The macro recorder";
    virtual ~XYMacroRecorderInterface();

    // Macro recording is active and no project is being read.
    virtual bool isRecording() const = 0;
    virtual void recordCommand(const std::string& command, const std::string& attribute,
                               const MacroValue& value) = 0;
    // Starts a command in the record buffer, adds attributes to it, and
    // writes the buffered commands to the engine's recorder.
    virtual void beginCommand(const std::string& command) = 0;
    virtual void addParameter(const std::string& attribute, const MacroValue& value) = 0;
    virtual void flushCommands() = 0;
};

// The registered recorder when it records, else null.
ZQXY_EXPORT XYMacroRecorderInterface* activeMacroRecorder();

} // namespace vantrexzq
