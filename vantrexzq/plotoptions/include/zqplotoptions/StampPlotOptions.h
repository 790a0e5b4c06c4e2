#pragma once
// The options of the stamp plots (small time plots at the wells of a 2D
// grid plot): what a Ctrl+click on a well shows (QuickXY: 0 the enlarged
// stamp, 1 the view of the XY variables plot), the stamp size (0 small, 1
// medium, 2 large), whether the area under each curve is filled, and the
// production and injection variables. Kept as texts under the names of the
// project keyword table and saved as the "StampOptions" element; an option
// never written reads as its default. The plot style options hold the
// program's collection. Main thread.

#include <zqplotoptions/zqplotoptions_export.h>

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQPLOTOPTIONS_EXPORT StampPlotPropertyCollection {
public:
    StampPlotPropertyCollection();
    virtual ~StampPlotPropertyCollection();

    const std::string& getName() const { return m_name; }

    int getQuickXY() const;
    void setQuickXY(int value);
    int getSize() const;
    void setSize(int value);
    // (Size + 1) x 6 frame units.
    double getSymbolSize() const;
    bool getIsFilled() const;
    // 0 or 1, stored as that digit.
    void setIsFilled(int value);
    std::string getVariable1() const;
    void setVariable1(const std::string& name);
    std::string getVariable2() const;
    void setVariable2(const std::string& name);

    // ---- keyword-addressed texts ----
    void setText(const std::string& name, const std::string& text);
    void setTextOption(int keyword, const std::string& text);
    void setIntegerOption(int keyword, int value);
    // Empty when absent.
    std::string getTextOption(int keyword) const;
    // The stored integer, else the default (absent or not a number), held to
    // 0..maximum.
    int getIntegerOption(int keyword, int fallback, int maximum) const;
    // The stored text ("1" when absent) through the boolean words.
    bool getBoolOption(int keyword) const;

    void writeXML(FileAbstract& file) const;
    // After the opening tag (pushed by the caller); false when the element is
    // cut off or does not parse (reported with its line).
    bool readXML(XMLFile& file);

private:
    std::string m_name = "StampOptions";
    boost::property_tree::ptree m_tree;
};

} // namespace vantrexzq
