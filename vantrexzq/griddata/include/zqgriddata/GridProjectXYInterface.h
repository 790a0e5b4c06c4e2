#pragma once
// What the gallery files of the grid plots ask of the XY data manager: the
// bubble and stamp sections of the active XY store and the XY comparison
// section, written into and read from the grid controller's gallery section.
// The program registers an implementation with
// Service<GridProjectXYInterface>; without one these sections are not
// written and are passed over when read. Main thread.

#include <zqgriddata/zqgriddata_export.h>

#include <zqcore/Services.h>

namespace vantrexzq {

class XMLFile;

class ZQGRIDDATA_EXPORT GridProjectXYInterface {
public:
    static constexpr const char* serviceName = "The XY sections of the grid gallery files";
    virtual ~GridProjectXYInterface();

    // An XY store is active (its bubble and stamp sections can be written
    // and read).
    virtual bool hasActiveStore() const = 0;
    // The writers write the whole element; the readers start after its
    // opening tag (pushed) and end after its closing tag, false after a
    // nesting error.
    virtual void writeBubbleData(XMLFile& file) = 0;
    virtual bool readBubbleData(XMLFile& file) = 0;
    virtual void writeStampOptions(XMLFile& file) = 0;
    virtual bool readStampOptions(XMLFile& file) = 0;
    // The "CompareXY" element.
    virtual void writeCompareSettings(XMLFile& file) = 0;
    virtual bool readCompareSettings(XMLFile& file) = 0;
};

} // namespace vantrexzq
