#pragma once
// Reading a section of the system's XML files (see XMLFile.h) by events:
// an opening tag pushes its keyword id on the file's element stack, a
// closing tag must match the top of the stack (else "XML error on line <n>"
// is shown and the event is an error), text runs come trimmed of blanks,
// tabs, CR and LF (empty ones are skipped); declarations, comments and
// self-closing tags are passed over.

#include <zqcorebase/zqcorebase_export.h>

#include <functional>
#include <string>

namespace vantrexzq {

class XMLFile;

class ZQCOREBASE_EXPORT XmlSectionReader {
public:
    enum Event { Open, Close, Text, EndOfFile, Error };

    explicit XmlSectionReader(XMLFile& file) : m_file(file) {}

    Event next();
    // The keyword id of the element opened or closed (0 for a name not in
    // the keyword table).
    int id() const { return m_id; }
    // The trimmed text, or the name of the element opened or closed.
    const std::string& text() const { return m_text; }
    // The innermost open element (0 when none).
    int current() const;
    XMLFile& file() { return m_file; }
    // Passes over the rest of the element just opened (its closing tag
    // popped); false on a nesting error or at the end of the file.
    bool skipElement();

private:
    XMLFile& m_file;
    int m_id = 0;
    std::string m_text;
};

// What a section reader does with the events inside its section; a missing
// handler passes the events over.
struct XmlSectionHandlers {
    // An opening tag, its id pushed; false ends the read with false.
    std::function<bool(int id)> open;
    // A closing tag inside the section, popped.
    std::function<void(int id)> close;
    // A text inside the innermost open element.
    std::function<void(const std::string& text, int element)> text;
};

// Reads the section just opened (its id pushed by the caller) up to its
// closing tag: true there and at the end of the input, false after a tag
// mismatch (reported) or a refused opening tag.
ZQCOREBASE_EXPORT bool readXmlSection(XMLFile& file, int section, const XmlSectionHandlers& handlers);

} // namespace vantrexzq
