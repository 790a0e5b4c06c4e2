// The three saved annotation sets (plot frame, paper header, paper footer)
// and the default set a new style starts from.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <cstring>

namespace vantrexzq {

namespace {

constexpr const char* kMarkerPrefix = "&(AUXFRAME:ZQ_";

// Count options of the texts and geometries, and the first of the frame
// style options (border shown, thickness x 100, background) of each kind.
struct KindOptions {
    int texts;
    int geometries;
    int border;
};
constexpr KindOptions kKindOptions[3] = {{100, 103, 110}, {98, 101, 104}, {99, 102, 107}};

int listOfKind(int kind)
{
    return kind == 1 || kind == 2 ? kind : 0;
}

std::unique_ptr<OpText> defaultText(const char* text, double height, double x, double y, int anchor)
{
    auto record = std::make_unique<OpText>();
    record->text = text;
    record->setStyle(0, 0, 1, 0, 0.0, height);
    record->setPosition(x, y, 0.0, anchor);
    return record;
}

} // namespace

const std::vector<std::unique_ptr<OpText>>& PlotOptionsXY::savedTexts(int kind) const
{
    return texts[static_cast<std::size_t>(listOfKind(kind))];
}

const std::vector<std::unique_ptr<OpGeom>>& PlotOptionsXY::savedGeometries(int kind) const
{
    return geometries[static_cast<std::size_t>(listOfKind(kind))];
}

const OpText* PlotOptionsXY::findFrameText(const std::string& name) const
{
    for (const auto& text : texts[0])
        if (text->text.find(name) != std::string::npos)
            return text.get();
    return nullptr;
}

void PlotOptionsXY::clearAnnotations(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    texts[static_cast<std::size_t>(kind)].clear();
    geometries[static_cast<std::size_t>(kind)].clear();
    storeOption(kKindOptions[kind].texts, 0);
    storeOption(kKindOptions[kind].geometries, 0);
}

void PlotOptionsXY::resetAnnotationDefaults()
{
    for (int kind = 0; kind < 3; ++kind)
        clearAnnotations(kind);
    texts[1].push_back(defaultText("&(AUXFRAME:ZQ_PLOTTITLE)", 50.0, 50.0, 50.0, 4));
    texts[2].push_back(defaultText("&(AUXFRAME:ZQ_FILENAME)", 40.0, 2.0, 95.0, 6));
    texts[2].push_back(defaultText("&(DATE)", 40.0, 98.0, 95.0, 8));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_FRAMETITLE)", 4.0, 2.0, 98.0, 6));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_LEGEND)", 2.0, 100.0, 100.0, 8));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_NNCVAR)", 2.0, 98.0, 6.0, 2));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_NNCLEGEND)", 1.5, 100.0, 0.0, 2));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_STREAMVAR)", 2.0, 98.0, 16.0, 2));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_STREAMLEGEND)", 1.5, 100.0, 10.0, 2));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_BUBBLELEGEND)", 2.0, 0.0, 0.0, 0));
    texts[0].push_back(defaultText("&(AUXFRAME:ZQ_ORIENTAXIS)", 2.0, 8.0, 84.0, 8));
    for (int kind = 0; kind < 3; ++kind)
        storeOption(kKindOptions[kind].texts, static_cast<int>(texts[static_cast<std::size_t>(kind)].size()));

    storeOption(OptionPaperShowHeader, 1);
    storeOption(OptionPaperShowFooter, 1);
    storeOption(OptionPaperHeaderHeight, 8);
    storeOption(OptionPaperHeaderWidth, 100);
    storeOption(OptionPaperFooterHeight, 5);
    storeOption(OptionPaperFooterWidth, 100);
    for (int kind = 0; kind < 3; ++kind) {
        storeOption(kKindOptions[kind].border, kind == 0 ? 1 : 0);
        storeOption(kKindOptions[kind].border + 1, 10);
        storeOption(kKindOptions[kind].border + 2, 7);
    }
    for (int flag : {113, 114, 116, 117, 118})
        storeOption(flag, 1);
    storeOption(OptionTitleFileExtension, 1);
    storeOption(OptionPaperShow, 1);
    storeOption(OptionPaperPortrait, 0);
    storeOption(OptionPaperColor, 7);
    errorMessageText = OpText();
    errorMessageText.text = "&(AUXFRAME:ZQ_ERRORMESSAGE)";
    errorMessageText.height = 5.0;
}

void PlotOptionsXY::saveAnnotations(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    ZQAppLock lock;
    if (!(kind == 0 ? activateFrame(0) : activateLayoutFrame(kind)))
        return;
    std::vector<std::unique_ptr<OpText>> capturedTexts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        if (VexUtilTextGetPositionCoordSys(text) != CoordSys_Frame)
            VexUtilTextSetCoordSysAndUnits(text, CoordSys_Frame, Units_Frame);
        capturedTexts.push_back(std::make_unique<OpText>(text));
    }
    std::vector<std::unique_ptr<OpGeom>> capturedGeometries;
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry)) {
        // The engine does not answer a geometry's coordinate system:
        // converting one already in frame coordinates changes nothing.
        VexUtilGeomSetPositionCoordSys(geometry, CoordSys_Frame);
        const int type = static_cast<int>(VexUtilGeomGetType(geometry));
        if (type < 1 || type > 6 || type == 5)
            continue; // line segments are not kept
        auto record = std::make_unique<OpGeom>(geometry);
        record->coordSys = 1;
        capturedGeometries.push_back(std::move(record));
    }
    const int background = static_cast<int>(VexUtilFrameGetBackgroundColor());
    const bool border = getFrameShowBorder();
    const int thickness = static_cast<int>(getFrameBorderThickness() * 100.0);

    clearAnnotations(kind);
    const auto slot = static_cast<std::size_t>(kind);
    texts[slot] = std::move(capturedTexts);
    geometries[slot] = std::move(capturedGeometries);
    storeOption(kKindOptions[kind].texts, static_cast<int>(texts[slot].size()));
    storeOption(kKindOptions[kind].geometries, static_cast<int>(geometries[slot].size()));
    storeOption(kKindOptions[kind].border, border ? 1 : 0);
    storeOption(kKindOptions[kind].border + 1, thickness);
    storeOption(kKindOptions[kind].border + 2, background);
}

void PlotOptionsXY::restoreAnnotations(int kind, bool skipGenerated)
{
    if (kind < 0 || kind > 2)
        return;
    ZQAppLock lock;
    if (kind != 0) {
        const int special = getOption(OptionSpecialFrameMode);
        const int mode = special == 1 ? 4 : special == 2 ? 5 : getOption(OptionFrameMode);
        if (skipGenerated && mode == 1)
            return;
        if (!activateLayoutFrame(kind))
            return;
    }
    const auto slot = static_cast<std::size_t>(kind);
    for (const auto& text : texts[slot])
        if ((!skipGenerated || text->isUserText()) && text->isFrameCoordinates())
            text->create();
    for (const auto& geometry : geometries[slot])
        if (geometry->isFrameCoordinates())
            geometry->create();
    if (kind == 0) {
        errorMessageText.create();
        if (AuxData_s* aux = VexUtilAuxDataFrameGetRef())
            VexUtilAuxDataSetItem(aux, "ZQ_ERRORMESSAGE", reinterpret_cast<VexArbParam_t>(""), AuxDataType_String,
                                  TRUE);
    }
}

bool PlotOptionsXY::isSavedText(const std::string& text, int kind) const
{
    if (text.compare(0, std::strlen(kMarkerPrefix), kMarkerPrefix) == 0)
        return true;
    for (const auto& saved : texts[static_cast<std::size_t>(listOfKind(kind))])
        if (saved->text == text)
            return true;
    return false;
}

bool PlotOptionsXY::isSavedGeom(VexGeomID_t geometry, int kind) const
{
    if (kind < 0 || kind > 2)
        return false;
    const OpGeom engine(geometry);
    for (const auto& saved : geometries[static_cast<std::size_t>(kind)])
        if (saved->sameAs(engine))
            return true;
    return false;
}

void PlotOptionsXY::storeFileNames(ApplicationOptions&) {}

} // namespace vantrexzq
