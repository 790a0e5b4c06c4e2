// Export, printing, bitmaps, the clipboard and the paper (io/Export.h,
// io/Print.h). Failures keep their reason as the last error message.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "io/Export.h"
#include "io/Print.h"

using namespace vx;

namespace {

VexBoolean_t failWith(const char *functionName, const std::string &reason)
{
    setLastError(std::string(functionName) + ": " + reason);
    return FALSE;
}

// The format's integer is checked before it becomes a format.
bool knownFormat(LgIndex_t format)
{
    return format >= ExportFormat_RasterMetafile && format < ExportFormat_Invalid &&
           std::string(formatName(static_cast<ExportFormat_e>(format))) != "Unknown format";
}

bool knownRegion(LgIndex_t region)
{
    return region >= ExportRegion_CurrentFrame && region <= ExportRegion_WorkArea;
}

std::string unknownRegion(LgIndex_t region)
{
    return "unknown export region " + std::to_string(region) + ".";
}

} // namespace

VexBoolean_t VexUtilAnimationIsSequencedExportFormat(ExportFormat_e exportFormat)
{
    VX_GUARD_BEGIN
    return toBoolean(knownFormat(enumInteger(exportFormat)) && isSequencedFormat(exportFormat));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilExport(VexBoolean_t)
{
    // Every format this engine writes holds one picture: nothing to append.
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    return exportPicture(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilExportStart(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    return exportStart(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilExportNextFrame(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    return exportNextFrame(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilExportFinish(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    return exportFinish(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

void VexUtilExportCancel(void)
{
    VX_GUARD_BEGIN
    exportCancel();
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilExportIsRecording(void)
{
    VX_GUARD_BEGIN
    return toBoolean(exportRecording());
    VX_GUARD_END(FALSE)
}

int32_t VexUtilGetDefaultExportImageWidth(ExportFormat_e exportFormat, ExportRegion_e exportRegion)
{
    VX_GUARD_BEGIN
    if (!knownRegion(enumInteger(exportRegion))) {
        failWith(__func__, unknownRegion(enumInteger(exportRegion)));
        return 0;
    }
    return defaultExportWidth(exportFormat, exportRegion);
    VX_GUARD_END(0)
}

void VexUtilGetExportImageWidthAndHeight(ExportRegion_e exportRegion, ExportFormat_e exportFormat, int32_t *width,
                                         int32_t *height)
{
    VX_GUARD_BEGIN
    if (!width || !height) {
        setLastError("VexUtilGetExportImageWidthAndHeight: the width and height addresses must not be null.");
        return;
    }
    if (!knownRegion(enumInteger(exportRegion))) {
        failWith(__func__, unknownRegion(enumInteger(exportRegion)));
        return;
    }
    int w = *width, h = 0;
    exportImageSize(exportRegion, exportFormat, w, h);
    *width = w;
    *height = h;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilGetExportFormatExtensions(ExportFormat_e exportFormat, char **extensions)
{
    VX_GUARD_BEGIN
    if (!extensions)
        return failWith(__func__, "the address of the result is null.");
    if (!knownFormat(enumInteger(exportFormat)))
        return failWith(__func__, "unknown export format " + std::to_string(enumInteger(exportFormat)) + ".");
    *extensions = allocString(formatExtensions(exportFormat));
    return toBoolean(*extensions != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilImageBitmapCreateX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    // The bitmap always has a palette of 256 colours, the only form its
    // readers serve.
    (void)args.integer("ConvertTo256Colors");
    const auto width = args.integer("ImageWidth").value_or(0);
    const LgIndex_t region = args.integer("ExportRegion").value_or(ExportRegion_CurrentFrame);
    if (width < 1 || width > 32766)
        return failWith(__func__, "the image width must be from 1 to 32766.");
    if (!knownRegion(region))
        return failWith(__func__, unknownRegion(region));
    std::string error;
    return bitmapCreate(static_cast<int>(width), static_cast<ExportRegion_e>(region), error) ? TRUE
                                                                                              : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

void VexUtilImageBitmapDestroy(void)
{
    VX_GUARD_BEGIN
    bitmapDestroy();
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilImageGetColorTable(unsigned char *red, unsigned char *green, unsigned char *blue)
{
    VX_GUARD_BEGIN
    return bitmapColorTable(red, green, blue) ? TRUE : failWith(__func__, "there is no bitmap.");
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilImageGetDimensions(int32_t *width, int32_t *height)
{
    VX_GUARD_BEGIN
    int w = 0, h = 0;
    if (!bitmapSize(w, h))
        return failWith(__func__, "there is no bitmap.");
    if (width)
        *width = w;
    if (height)
        *height = h;
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilImageIndexedGetScanLine(int32_t scanLine, unsigned char *colorIndexArray)
{
    VX_GUARD_BEGIN
    std::string error;
    if (!bitmapScanLine(scanLine, colorIndexArray, error))
        failWith(__func__, error);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilWinCopyToClipboard(void)
{
    VX_GUARD_BEGIN
    std::string error;
    return copyToClipboard(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilPrint(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    return printPage(error) ? TRUE : failWith(__func__, error);
    VX_GUARD_END(FALSE)
}

