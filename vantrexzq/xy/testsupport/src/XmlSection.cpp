#include <zqxy_testsupport/XmlSection.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

namespace xytest {

bool readXmlSection(const std::string& path, int keyword, const std::function<bool(vantrexzq::XMLFile&)>& read)
{
    vantrexzq::XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return false;
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind))
        if (kind == vantrexzq::XmlOpenTagToken && file.openElement(token) == keyword) {
            const bool ok = read(file);
            file.close();
            return ok;
        }
    return false;
}

} // namespace xytest
