// Writing a section to an XML file and reading it back the way the project
// reader hands sections over, with the file layer's messages caught.
#pragma once

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace plottest {

// Writes the file with the writer; its text.
inline std::string writeXmlFile(const std::string& path, const std::function<void(vantrexzq::FileAbstract&)>& write)
{
    {
        vantrexzq::FileAbstract file;
        if (!file.open(path, "w"))
            return {};
        write(file);
    }
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeTextFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Opens the file, passes over the tokens up to the first opening tag of the
// name, pushes it and hands the file to the reader; the reader's answer
// (false when the tag never comes).
inline bool readSectionFile(const std::string& path, const std::string& name,
                           const std::function<bool(vantrexzq::XMLFile&)>& read)
{
    vantrexzq::XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return false;
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind))
        if (kind == vantrexzq::XmlOpenTagToken && token == name) {
            file.openElement(token);
            return read(file);
        }
    return false;
}

// The file layer's messages while it lives.
class CaughtFileMessages {
public:
    CaughtFileMessages()
    {
        m_previous = vantrexzq::setFileMessageHandler(
            [this](int, const std::string& text) { messages.push_back(text); });
    }
    ~CaughtFileMessages() { vantrexzq::setFileMessageHandler(m_previous); }
    CaughtFileMessages(const CaughtFileMessages&) = delete;
    CaughtFileMessages& operator=(const CaughtFileMessages&) = delete;

    std::vector<std::string> messages;

private:
    vantrexzq::FileMessageHandler m_previous;
};

} // namespace plottest
