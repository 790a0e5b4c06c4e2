#include <uicore_qt/SaveFileMessageHandler.h>

namespace vantrex {

SaveFileMessageHandlerInterface::~SaveFileMessageHandlerInterface() = default;

DefaultSaveFileMessageHandler::DefaultSaveFileMessageHandler() = default;

DefaultSaveFileMessageHandler::~DefaultSaveFileMessageHandler() = default;

std::string DefaultSaveFileMessageHandler::filenameToCheck(const std::string& chosenName)
{
    m_fileName = chosenName;
    return m_fileName;
}

std::string DefaultSaveFileMessageHandler::okToOverwriteMessage() const
{
    return "The file \"" + m_fileName + "\" already exists. Do you want to replace it?";
}

std::string DefaultSaveFileMessageHandler::unableToOverwriteMessage() const
{
    return "Unable to write to the file \"" + m_fileName +
           "\", check access permissions for the file and the parent directory. Do you want to try again and "
           "choose a different location?";
}

std::string DefaultSaveFileMessageHandler::systemAccessError(const std::string& errorText) const
{
    return "Unable to access the file \"" + m_fileName + "\": " + errorText +
           ". Do you want to try again and choose a different location?";
}

} // namespace vantrex
