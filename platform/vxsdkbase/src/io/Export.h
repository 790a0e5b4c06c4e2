// Export of pictures to files, as "ExportSetup" describes them.
//
// Raster formats (PNG, BMP, JPEG, TIFF): the region ("ExportRegion": 0 the
// current frame, 1 all frames of the page, 2 the work area) is drawn
// off-screen at "ImageWidth" pixels (the height keeps the region's aspect
// ratio), "SuperSampleFactor" times as large when
// "UseSuperSampleAntiAliasing" is on and then scaled down smoothly,
// reduced to 256 colours when "ConvertTo256Colors" asks (not JPEG), and
// written with Qt to "ExportFName" through a temporary file in the same
// folder. JPEG takes "Quality". EPS and PostScript with "PrintRenderType" 1
// (image) write the raster picture as a PostScript image, with 0 (vector)
// the drawing itself as PostScript paths and texts (io/VectorExport.h);
// every other vector format (WMF, HP-GL, X3D, the viewer package: no Part
// of the system offers them on Linux) fails with "format not supported by
// this engine".
//
// Sequences: between VexUtilExportStart and VexUtilExportFinish each
// VexUtilExportNextFrame writes the next numbered file of a sequenced
// format (PNG, BMP, JPEG, TIFF): for "name.png" the files "name_000001.png",
// "name_000002.png", ...; a name whose extension is not the format's keeps
// it and gets the number and the format's first extension appended. A
// cancelled sequence keeps the files already written. AVI and MPEG-4 movies
// get one frame per VexUtilExportNextFrame, "AnimationSpeed" frames a second
// (io/Movie.h); the file appears when the recording finishes, and a
// cancelled movie leaves none. The other movie formats (WMV, Flash, raster
// metafile) have no encoder on Linux: starting one fails with a message
// saying so, as does the single-picture export of a movie format.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

class QImage;

namespace vx {

struct ExportSettings {
    ExportFormat_e format = ExportFormat_PNG;
    ExportRegion_e region = ExportRegion_CurrentFrame;
    int width = 1024;
    bool superSample = false;
    int superSampleFactor = 3;
    bool to256Colors = false;
    int quality = 75;
    int printRenderType = PrintRenderType_Image;
    double framesPerSecond = 10.0; // movies: "AnimationSpeed"
    std::string fileName;
};

ExportSettings exportSettings();

const char *formatName(ExportFormat_e format);
bool isRasterFormat(ExportFormat_e format);
bool isSequencedFormat(ExportFormat_e format);
bool isMovieFormat(ExportFormat_e format);
// The format's file extensions with their dots, one a line; empty when the
// format has none.
std::string formatExtensions(ExportFormat_e format);
// The name of file number (from 1) of a sequence written for fileName.
std::string sequenceFileName(const std::string &fileName, int number, ExportFormat_e format);

// The picture of a region, width pixels wide (the width the region has on
// screen when width is 0 or less), drawn factor times as large and scaled
// down when factor is above 1. pixelsPerInch: of paper in the result.
bool renderRegion(ExportRegion_e region, int width, int factor, QImage &out, std::string &error,
                  double *pixelsPerInch = nullptr);

// VexUtilExport: false with the reason when nothing (or nothing whole) was
// written.
bool exportPicture(std::string &error);

bool exportStart(std::string &error);
// A recording with these settings instead of "ExportSetup"'s.
bool exportStart(const ExportSettings &settings, std::string &error);
bool exportNextFrame(std::string &error);
bool exportFinish(std::string &error);
void exportCancel();
bool exportRecording();

int defaultExportWidth(ExportFormat_e format, ExportRegion_e region);
void exportImageSize(ExportRegion_e region, ExportFormat_e format, int &width, int &height);

// Off-screen bitmaps of the active frame with a palette of 256 colours.
bool bitmapCreate(int width, ExportRegion_e region, std::string &error);
void bitmapDestroy();
bool bitmapSize(int &width, int &height);
bool bitmapColorTable(unsigned char *red, unsigned char *green, unsigned char *blue);
bool bitmapScanLine(int row, unsigned char *indices, std::string &error);

// VexUtilWinCopyToClipboard: the current frame's picture on the clipboard.
bool copyToClipboard(std::string &error);

} // namespace vx
