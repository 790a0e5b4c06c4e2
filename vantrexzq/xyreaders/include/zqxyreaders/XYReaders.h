#pragma once
// The XY readers of this library by file kind, handed to the XY loader
// factory: the program registers them once at start-up (registerXYReaders);
// tests hold a ScopedXYReaders, which puts back what was registered before.
// Kind 1 with a history source (a loaded summary) makes the loader of the
// summary's history vectors (EclipseHistoryXYLoader).

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderFactory.h>

#include <memory>
#include <utility>
#include <vector>

namespace vantrexzq {

// (kind, maker) of every reader of this library.
ZQXYREADERS_EXPORT std::vector<std::pair<int, XYLoaderAbstractFactory::LoaderMaker>> xyReaderMakers();

ZQXYREADERS_EXPORT void registerXYReaders();

class ZQXYREADERS_EXPORT ScopedXYReaders {
public:
    ScopedXYReaders();
    ~ScopedXYReaders();
    ScopedXYReaders(const ScopedXYReaders&) = delete;
    ScopedXYReaders& operator=(const ScopedXYReaders&) = delete;

private:
    std::vector<std::unique_ptr<ScopedLoaderRegistration>> m_registrations;
};

} // namespace vantrexzq
