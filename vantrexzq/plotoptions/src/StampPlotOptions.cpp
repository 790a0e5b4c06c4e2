#include <zqplotoptions/StampPlotOptions.h>

#include <zqplotoptions/PlotXml.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <sstream>

namespace vantrexzq {

namespace {

constexpr int kKeywords[] = {XmlQuickXY, XmlSize, XmlIsFilled, XmlVariable1, XmlVariable2};

} // namespace

StampPlotPropertyCollection::StampPlotPropertyCollection() = default;
StampPlotPropertyCollection::~StampPlotPropertyCollection() = default;

void StampPlotPropertyCollection::setText(const std::string& name, const std::string& text)
{
    m_tree.put(boost::property_tree::ptree::path_type(name, '.'), text);
}

void StampPlotPropertyCollection::setTextOption(int keyword, const std::string& text)
{
    setText(xmlKeywordName(keyword), text);
}

void StampPlotPropertyCollection::setIntegerOption(int keyword, int value)
{
    setTextOption(keyword, std::to_string(value));
}

std::string StampPlotPropertyCollection::getTextOption(int keyword) const
{
    return m_tree.get<std::string>(boost::property_tree::ptree::path_type(xmlKeywordName(keyword), '.'), "");
}

int StampPlotPropertyCollection::getIntegerOption(int keyword, int fallback, int maximum) const
{
    const std::string text = plotxml::trimmed(getTextOption(keyword));
    int value = fallback;
    if (!text.empty()) {
        std::size_t used = 0;
        try {
            const long number = std::stol(text, &used);
            if (used == text.size())
                value = static_cast<int>(std::clamp<long>(number, -1, maximum + 1L));
        } catch (const std::exception&) {
            value = fallback;
        }
    }
    return std::clamp(value, 0, maximum);
}

bool StampPlotPropertyCollection::getBoolOption(int keyword) const
{
    const boost::optional<std::string> text =
        m_tree.get_optional<std::string>(boost::property_tree::ptree::path_type(xmlKeywordName(keyword), '.'));
    return parseXMLBool(plotxml::upperTrimmed(text ? *text : "1"));
}

int StampPlotPropertyCollection::getQuickXY() const
{
    return getIntegerOption(XmlQuickXY, 0, 1);
}

void StampPlotPropertyCollection::setQuickXY(int value)
{
    setIntegerOption(XmlQuickXY, value);
}

int StampPlotPropertyCollection::getSize() const
{
    return getIntegerOption(XmlSize, 1, 2);
}

void StampPlotPropertyCollection::setSize(int value)
{
    setIntegerOption(XmlSize, value);
}

double StampPlotPropertyCollection::getSymbolSize() const
{
    return (getSize() + 1) * 6.0;
}

bool StampPlotPropertyCollection::getIsFilled() const
{
    return getBoolOption(XmlIsFilled);
}

void StampPlotPropertyCollection::setIsFilled(int value)
{
    setTextOption(XmlIsFilled, std::string(1, static_cast<char>('0' + (value != 0 ? 1 : 0))));
}

std::string StampPlotPropertyCollection::getVariable1() const
{
    return getTextOption(XmlVariable1);
}

void StampPlotPropertyCollection::setVariable1(const std::string& name)
{
    setTextOption(XmlVariable1, name);
}

std::string StampPlotPropertyCollection::getVariable2() const
{
    return getTextOption(XmlVariable2);
}

void StampPlotPropertyCollection::setVariable2(const std::string& name)
{
    setTextOption(XmlVariable2, name);
}

void StampPlotPropertyCollection::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlStampOptions);
    for (int keyword : kKeywords)
        if (m_tree.get_child_optional(boost::property_tree::ptree::path_type(xmlKeywordName(keyword), '.')))
            writeXMLString(file, keyword, getTextOption(keyword));
    writeXMLCloseTag(file, XmlStampOptions);
}

bool StampPlotPropertyCollection::readXML(XMLFile& file)
{
    return file.readStampOptions([this](const std::string& text, int& errorLine) {
        std::istringstream in("<StampOptions>" + text + "</StampOptions>");
        boost::property_tree::ptree read;
        try {
            boost::property_tree::read_xml(in, read);
        } catch (const boost::property_tree::xml_parser_error& error) {
            errorLine = static_cast<int>(error.line());
            return false;
        }
        for (const auto& [name, child] : read.get_child("StampOptions"))
            setText(name, child.get_value<std::string>());
        return true;
    });
}

} // namespace vantrexzq
