#pragma once
// XMLFile: the reader of the system's own XML files (projects, state files,
// plot definitions). No document tree: the file is read line by line and
// turned into a stream of tokens; section readers interpret them with the
// element-id stack the file carries for them. Write these files with the
// element writers of XmlWriters.h.
//
// Tokens (readToken):
//   0 declaration or processing instruction "<?...?>": the text between the
//     angle brackets, question marks included;
//   1 text, or the content of a CDATA section: character references of the
//     writers (&amp; &lt; &gt; &quot; &apos; &#N;) are decoded in text, never
//     in CDATA; text is not trimmed;
//   2 opening tag: everything between the angle brackets (attributes are not
//     parsed; a self-closing tag ends with "/", a comment begins with "!--");
//   3 closing tag: the name after "</".
// Tokens end at "<", ">", line breaks and the end of a line; only a CDATA
// section runs over several lines (up to its "]]>"). An empty line reads as
// the end of the file.
//
// Section-reading convention: an opening tag pushes its keyword id
// (openElement), a closing tag must match the top of the stack
// (closeElement, else "XML error on line <n>"), text is trimmed and
// interpreted by the current element, declarations are ignored, and the
// reader that opened the file checks at the end that the stack is empty
// (finishReading).

#include <zqcorebase/zqcorebase_export.h>

#include <zqcorebase/FileAbstract.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

enum XmlTokenKind { XmlDeclarationToken = 0, XmlTextToken = 1, XmlOpenTagToken = 2, XmlCloseTagToken = 3 };

class ZQCOREBASE_EXPORT XMLFile : public FileAbstract {
public:
    // Ids of the elements a section reader has opened and not yet closed.
    std::vector<int> elementStack;

    XMLFile();
    ~XMLFile() override;

    // A text file ("r" to read, "w" to write) that never shows read
    // progress. False when it cannot be opened. The token buffer, the stack
    // and the line count are not reset.
    bool open(const char* path, const char* mode) override;
    using FileAbstract::open;

    // The next token; false at the end of the file (text unchanged, kind 1).
    bool readToken(std::string& text, int& kind);

    // Called right after the opening tag of StampOptions was read and pushed:
    // hands the element's inner text to parse (text, error line within it)
    // and pops the element on success. At the end of the file: false,
    // nothing shown. A failed parse shows "Xml error reading file "<path>" on
    // line <n>" and gives false.
    bool readStampOptions(const std::function<bool(const std::string& text, int& errorLine)>& parse);
    // Called right after the opening tag of KeyFrameAnimations was read and
    // pushed: xml becomes the whole element, "<KeyFrameAnimations>", the
    // joined inner lines and the closing tag, and the element is popped; the
    // result is then false. True (xml empty) when the file ended before the
    // closing tag.
    bool readKeyFrameAnimations(std::string& xml);

    // ---- section-reading convention ----------------------------------------

    // Pushes the id of the tag name (0 for a name not in the keyword table)
    // and returns it.
    int openElement(std::string_view name);
    // Pops when the name's id is the top of the stack; otherwise shows the
    // line error and gives false.
    bool closeElement(std::string_view name);
    // The top of the stack; 0 when it is empty.
    int currentElement() const;
    // Shows "XML error on line <line count>" as an error.
    void reportLineError() const;
    // At the end of the tokens: closes the file; when elements are still
    // open, shows the line error and gives false.
    bool finishReading();

private:
    // A token from the rest of the line buffer; false when there is none.
    bool extractToken(std::string& text, int& kind);
    bool extractCData(std::string& text, int& kind);

    std::string m_line;
    std::size_t m_cursor = 0;
};

// Joins the lines nextLine gives, trimmed of white space at both ends and
// without blank ones, up to the line that is exactly the closing tag of name
// (case-sensitive), which ends the text. When the lines run out first the
// flag is raised and the text is empty. The opening tag must have ended its
// line: the lines come straight from the file.
ZQCOREBASE_EXPORT std::string readElementText(const std::string& name,
                                              const std::function<std::string(bool& endOfInput)>& nextLine,
                                              bool& endOfInput);

} // namespace vantrexzq
