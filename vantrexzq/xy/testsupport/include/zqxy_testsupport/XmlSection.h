// One section of an XML file handed to its reader, the way the project
// reader hands sections over.
#pragma once

#include <functional>
#include <string>

namespace vantrexzq {
class XMLFile;
} // namespace vantrexzq

namespace xytest {

// Reads up to the first opening tag of the keyword (an XmlKeywords.h id) and
// hands the file to the section reader; false when the file does not open,
// the tag is missing or the reader fails.
bool readXmlSection(const std::string& path, int keyword, const std::function<bool(vantrexzq::XMLFile&)>& read);

} // namespace xytest
