#pragma once
// Reading a section of the system's XML files by events: opening tags pushed
// on the file's element stack, closing tags checked against it (a mismatch
// shows "XML error on line <n>"), text runs trimmed (empty ones skipped);
// declarations and self-closing tags are passed over.

#include <zqcorebase/XMLFile.h>

#include <string>

namespace vantrexzq {

class XmlSectionReader {
public:
    enum Event { Open, Close, Text, EndOfFile, Error };

    explicit XmlSectionReader(XMLFile& file) : m_file(file) {}

    Event next();
    // The keyword id of the element opened or closed.
    int id() const { return m_id; }
    // The trimmed text, or the element's name.
    const std::string& text() const { return m_text; }
    XMLFile& file() { return m_file; }
    // Passes over the rest of the element just opened (its closing tag
    // popped); false on a nesting error or at the end of the file.
    bool skipElement();

private:
    XMLFile& m_file;
    int m_id = 0;
    std::string m_text;
};

} // namespace vantrexzq
