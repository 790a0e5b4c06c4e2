#pragma once
// Reading the plot style and XY plot sections of the system's XML files by events: an
// opening tag pushes its keyword id on the file's element stack, a closing
// tag must match its top (else "XML error on line <n>" is shown and the
// event is an error), declarations and self-closing tags are passed over.
// Text events carry the untrimmed text; the helpers give the forms the
// sections use: trimmed and upper-cased names, and numbers read as the
// standard atoi and atof read them, in the "C" locale.

#include <zqplotoptions/zqplotoptions_export.h>

#include <zqcorebase/XMLFile.h>

#include <functional>
#include <string>
#include <string_view>

namespace vantrexzq {
namespace plotxml {

class ZQPLOTOPTIONS_EXPORT SectionReader {
public:
    enum Event { Open, Close, Text, EndOfFile, Error };

    explicit SectionReader(XMLFile& file) : m_file(file) {}

    Event next();
    // The keyword id of the element opened or closed.
    int id() const { return m_id; }
    // The innermost open element (0 when none).
    int current() const { return m_file.currentElement(); }
    // The raw text of a text event.
    const std::string& text() const { return m_text; }

private:
    XMLFile& m_file;
    int m_id = 0;
    std::string m_text;
};

// What a section reader does with the events inside its section; a missing
// handler passes the events over.
struct SectionHandlers {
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
ZQPLOTOPTIONS_EXPORT bool readSection(XMLFile& file, int section, const SectionHandlers& handlers);

// Blanks, tabs, CR and LF removed at both ends.
ZQPLOTOPTIONS_EXPORT std::string trimmed(std::string_view text);
// trimmed and upper-cased.
ZQPLOTOPTIONS_EXPORT std::string upperTrimmed(std::string_view text);
// The integer / number at the start of the text after leading white space;
// 0 when there is none.
ZQPLOTOPTIONS_EXPORT int leadingInt(std::string_view text);
ZQPLOTOPTIONS_EXPORT double leadingDouble(std::string_view text);
// "%.<precision>g" in the "C" locale.
ZQPLOTOPTIONS_EXPORT std::string formatG(double value, int precision = 6);

} // namespace plotxml
} // namespace vantrexzq
