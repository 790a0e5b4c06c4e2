// The system's XML files from anywhere (projects, state files, plot
// definitions): the tokens and the section convention end in a load or a
// clear error, with the texts of the special sections handed over whole.
// The input is the file.
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>

#include <zqfuzz/FuzzFiles.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace vantrexzq;
using zqfuzz::require;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Errors are shown through the file layer's messages: nowhere here.
    setFileMessageHandler([](int, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = zqfuzz::writeInput("file.xml", data, size);
    XMLFile file;
    require(file.open(path.c_str(), "r"));
    std::string text;
    int kind = 0;
    bool ok = true;
    while (ok && file.readToken(text, kind)) {
        require(kind >= XmlDeclarationToken && kind <= XmlCloseTagToken);
        if (kind == XmlOpenTagToken) {
            file.openElement(text);
            if (text == "StampOptions") {
                ok = file.readStampOptions([](const std::string& inner, int& errorLine) {
                    errorLine = 1;
                    return inner.find('<') == std::string::npos;
                });
            } else if (text == "KeyFrameAnimations") {
                std::string xml;
                file.readKeyFrameAnimations(xml);
            }
        } else if (kind == XmlCloseTagToken) {
            ok = file.closeElement(text);
        }
    }
    if (ok)
        file.finishReading();
    else
        file.close();
    return 0;
}
