#include <zqplot/AxesStyles.h>

#include <zqplotoptions/PlotXml.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <string>

namespace vantrexzq {

namespace {

char letterOf(int index)
{
    return index < 5 ? 'X' : 'Y';
}

int numberOf(int index)
{
    return index < 5 ? index + 1 : index - 4;
}

} // namespace

AxesStyles::~AxesStyles() = default;

int AxesStyles::indexOf(char letter, int number)
{
    if (number < 1 || number > 5)
        return -1;
    return letter == 'Y' ? number + 4 : number - 1;
}

void AxesStyles::captureFromEngine(bool force)
{
    ZQAppLock lock;
    for (int k = 0; k < kAxisCount; ++k) {
        if (!inUse[k] && !force)
            continue;
        const char letter = letterOf(k);
        const int number = numberOf(k);
        VexUtilAxisGetRange(letter, number, &rangeMin[k], &rangeMax[k]);
        LgIndex_t reversed = 0;
        getStyleLowLevel({"XYLineAxis", letter == 'X' ? "XDetail" : "YDetail", "IsReversed"}, reversed, number);
        isReversed[k] = reversed != 0;
        coordScale[k] = getXYAxisCoordScale(letter, number);
        inUse[k] = true;
        keepStored = true;
    }
}

void AxesStyles::applyToEngine() const
{
    if (!keepStored)
        return;
    ZQAppLock lock;
    for (int k = 0; k < kAxisCount; ++k) {
        if (!inUse[k])
            continue;
        const char letter = letterOf(k);
        const int number = numberOf(k);
        setXYAxisRange(letter, number, rangeMin[k], rangeMax[k]);
        setXYAxisReversed(letter, number, isReversed[k]);
        setXYAxisCoordScale(letter, number, coordScale[k]);
    }
}

void AxesStyles::clearInUse()
{
    inUse.fill(false);
}

void AxesStyles::markInUse(char letter, int number)
{
    const int index = indexOf(letter, number);
    if (index >= 0)
        inUse[index] = true;
}

void AxesStyles::writeXML(FileAbstract& file) const
{
    if (!keepStored)
        return;
    writeXMLOpenTag(file, XmlAxisStyle);
    for (int k = 0; k < kAxisCount; ++k) {
        if (!inUse[k])
            continue;
        writeXMLString(file, XmlAxis, std::string(1, letterOf(k)) + std::to_string(numberOf(k)));
        writeXMLBool(file, XmlInvert, isReversed[k]);
        writeXMLDouble(file, XmlMin, rangeMin[k], -1);
        writeXMLDouble(file, XmlMax, rangeMax[k], -1);
        writeXMLInt(file, XmlScale, coordScale[k]);
    }
    writeXMLCloseTag(file, XmlAxisStyle);
}

bool AxesStyles::readXML(XMLFile& file)
{
    inUse.fill(false);
    int axis = 0;
    XmlSectionHandlers handlers;
    handlers.text = [this, &axis](const std::string& text, int element) {
        const std::string word = plotxml::upperTrimmed(text);
        if (word.empty())
            return;
        switch (element) {
        case XmlAxis:
            if (word.size() >= 2) {
                const int number = std::clamp(word[1] - '0', 1, 5);
                axis = word[0] == 'Y' ? number + 4 : number - 1;
                inUse[axis] = true;
                keepStored = true;
            }
            break;
        case XmlInvert:
            isReversed[axis] = parseXMLBool(word);
            break;
        case XmlMin:
            rangeMin[axis] = plotxml::leadingDouble(text);
            break;
        case XmlMax:
            rangeMax[axis] = plotxml::leadingDouble(text);
            break;
        case XmlScale:
            coordScale[axis] = plotxml::leadingInt(text);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlAxisStyle, handlers);
}

} // namespace vantrexzq
