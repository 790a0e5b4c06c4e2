#pragma once
// Which XY file kind a path is, and which reader reads a kind. The kind comes
// from the extension (case-insensitive; ".vdb" folders too; an "rft" file
// is a VIP RFT file when one of its first three lines holds "VIP-EXEC" and
// "RFT"). Readers are registered per kind by the libraries that hold them,
// once at start-up (registerLoader); createLoader makes a new one.
// Main thread.

#include <zqxy/zqxy_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <functional>
#include <memory>
#include <string>

namespace vantrexzq {

class Field;

class ZQXY_EXPORT XYLoaderAbstractFactory {
public:
    // Makes a reader; historySource is the summary store whose history a
    // kind-1 history reader extracts (null otherwise).
    using LoaderMaker = std::function<std::unique_ptr<XYLoaderInterface>(Field* historySource)>;

    virtual ~XYLoaderAbstractFactory();

    // Kind 1..25 or 255 (not recognised).
    static int getFileKind(const std::string& path);
    // A new reader for the kind, or null when none is registered.
    static std::unique_ptr<XYLoaderInterface> createLoader(int kind, Field* historySource);
    // Registers (replaces) the reader of a kind; an empty maker removes it.
    // Kind 1 readers get the history source and decide which reader to be.
    static void registerLoader(int kind, LoaderMaker maker);
    static bool hasLoader(int kind);
    // Fills the extension table when it is empty.
    static void initExtensionTable();
};

// One line of the first three holds both "VIP-EXEC" and "RFT".
ZQXY_EXPORT bool isVipRftFile(const std::string& path);

// Registers a reader for its lifetime (tests, plug-ins), then restores the
// one before.
class ZQXY_EXPORT ScopedLoaderRegistration {
public:
    ScopedLoaderRegistration(int kind, XYLoaderAbstractFactory::LoaderMaker maker);
    ~ScopedLoaderRegistration();
    ScopedLoaderRegistration(const ScopedLoaderRegistration&) = delete;
    ScopedLoaderRegistration& operator=(const ScopedLoaderRegistration&) = delete;

private:
    int m_kind;
    XYLoaderAbstractFactory::LoaderMaker m_previous;
};

} // namespace vantrexzq
