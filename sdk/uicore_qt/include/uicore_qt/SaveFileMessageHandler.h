#pragma once
// What the save-file dialogs check before they accept a name, and how they
// word their questions: the dialog asks its handler which file to check for
// the name chosen; when that file exists, cannot be written or cannot be
// reached, it asks the user the handler's question and acts on the answer.

#include <uicore_qt/uicore_qt_export.h>

#include <string>

namespace vantrex {

class UICORE_QT_EXPORT SaveFileMessageHandlerInterface {
public:
    virtual ~SaveFileMessageHandlerInterface();

    // The file to check for the name chosen (UTF-8, absolute).
    virtual std::string filenameToCheck(const std::string& chosenName) = 0;
    // The file exists: yes goes on and replaces it, no lets the user choose
    // again.
    virtual std::string okToOverwriteMessage() const = 0;
    // The file (or its folder) cannot be written: yes lets the user choose
    // again, no cancels.
    virtual std::string unableToOverwriteMessage() const = 0;
    // The file cannot be reached (the system's reason given): yes lets the
    // user choose again, no cancels.
    virtual std::string systemAccessError(const std::string& errorText) const = 0;
};

// Checks the chosen file itself.
class UICORE_QT_EXPORT DefaultSaveFileMessageHandler : public SaveFileMessageHandlerInterface {
public:
    DefaultSaveFileMessageHandler();
    ~DefaultSaveFileMessageHandler() override;

    std::string filenameToCheck(const std::string& chosenName) override;
    std::string okToOverwriteMessage() const override;
    std::string unableToOverwriteMessage() const override;
    std::string systemAccessError(const std::string& errorText) const override;

private:
    std::string m_fileName;
};

} // namespace vantrex
