// A small XY reader of the tests' own, registered for the kinds the tests
// load: a text file of collections, entities and rows.
//
//   KIND <origin kind> AXES <n>        a collection (the first n variables are axes)
//   VARS <name>[:<units>] ...          its variables
//   ENTITY <name>                      an entity of it
//   MEMBER <n> [<sub-name>]            member n of the last entity's chain
//   SURVEY <name> <date> <time>        the RFT survey of that date or time
//   TAG <0|1> / CELL <i> <j> <k> / DEPTH <d>   keys of the entity in hand
//   <value> <value> ...                a row of the entity in hand
//   # ...                              a comment
//
// A missing file throws FileIOError 1, a malformed line 14. The history
// reader of kind 1 shares the WELLS collection of its source.
#pragma once

#include <zqxy/XYLoaderFactory.h>

#include <memory>
#include <string>
#include <vector>

namespace xytest {

class TestTextLoader : public vantrexzq::XYLoaderInterface {
public:
    void load(const vantrexzq::XYLoadOptions& options, vantrexzq::Field* store) override;
    void reload() override { ++reloads; }
    static int reloads;
};

class TestHistoryLoader : public vantrexzq::XYLoaderInterface {
public:
    explicit TestHistoryLoader(vantrexzq::Field* source) : m_source(source) {}
    void load(const vantrexzq::XYLoadOptions& options, vantrexzq::Field* store) override;

private:
    vantrexzq::Field* m_source;
};

// Registers the test reader for kinds 1 (with the history reader), 3, 4, 6,
// 13 and 15..18 while it lives.
class TestLoaders {
public:
    TestLoaders();

private:
    std::vector<std::unique_ptr<vantrexzq::ScopedLoaderRegistration>> m_registrations;
};

} // namespace xytest
