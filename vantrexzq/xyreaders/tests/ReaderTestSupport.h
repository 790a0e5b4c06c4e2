// What the reader tests share: a fresh engine with a temporary folder, a
// store to load into, the file layer's messages collected, small files
// written from text or from keyword lists, and look-ups into the store.
#pragma once

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <zqgridreaders_testsupport/KeywordFiles.h>
#include <zqgridreaders_testsupport/OpmReference.h>

#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileMessages.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace xyreaderstest {

using testsupport::readFile;
using testsupport::writeFile;

using opmreference::sharedEclipseFolder;

using keywordfiles::charKeyword;
using keywordfiles::doubleKeyword;
using keywordfiles::intKeyword;
using keywordfiles::Keyword;
using keywordfiles::realKeyword;

// Writes the keywords in the byte order; fails the test when it cannot.
inline void writeKeywords(const std::string& path, const std::vector<Keyword>& keywords,
                          int byteOrder = vantrexzq::ByteOrderBigEndian)
{
    ASSERT_EQ(keywordfiles::writeKeywordFile(path, keywords, byteOrder), 0) << path;
}

// The byte offsets where the records of a big- or little-endian record file
// start, and its size last.
inline std::vector<std::size_t> recordBoundaries(const std::string& bytes, bool bigEndian = true)
{
    const std::vector<std::int64_t> offsets = keywordfiles::recordBoundaries(bytes, bigEndian);
    return std::vector<std::size_t>(offsets.begin(), offsets.end());
}

// A fresh engine and folder per test, a manager with one store to load
// into, and the messages of the file layer.
class ReaderTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
        m_dir = std::make_unique<testsupport::TempDir>("xyreaders");
        manager = std::make_unique<vantrexzq::XYData>();
        store = std::make_unique<vantrexzq::Field>(manager.get());
        m_previousHandler = vantrexzq::setFileMessageHandler(
            [this](int type, const std::string& text) { messages.push_back({type, text}); });
    }
    void TearDown() override
    {
        vantrexzq::setFileMessageHandler(m_previousHandler);
        store.reset();
        manager.reset();
        m_dir.reset();
        EngineTest::TearDown();
    }

    std::string path(const std::string& name) const { return m_dir->file(name); }
    std::string folder() const { return m_dir->path(); }
    std::string writeText(const std::string& name, const std::string& text) const
    {
        writeFile(path(name), text);
        return path(name);
    }
    // A fresh store in place of the one loaded before.
    void newStore() { store = std::make_unique<vantrexzq::Field>(manager.get()); }

    struct LoadResult {
        // The FileIOError's code, 0 when the file loaded.
        int code = 0;
        std::string message;
    };
    // Reads the file with a new reader, into a fresh store unless appending.
    template <typename Reader>
    LoadResult loadFile(const std::string& file, bool append = false)
    {
        if (!append)
            newStore();
        Reader reader;
        vantrexzq::XYLoadOptions options;
        options.path = file;
        options.appendToExisting = append;
        try {
            reader.load(options, store.get());
        } catch (const vantrexzq::FileIOError& error) {
            return {error.code(), error.what()};
        }
        return {};
    }
    // Copies files of a shared case folder into the temporary folder.
    void copyShared(const std::string& caseFolder, const std::vector<std::string>& names) const
    {
        for (const std::string& name : names)
            std::filesystem::copy_file(sharedEclipseFolder() + "/" + caseFolder + "/" + name, path(name),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    vantrexzq::Collection* collection(int kind) const { return store->findCollection(kind); }
    vantrexzq::XYEntity* entity(int kind, const std::string& name) const
    {
        vantrexzq::Collection* c = collection(kind);
        const int index = c ? c->findEntityIndex(name) : -1;
        return index >= 0 ? c->getEntityAt(index) : nullptr;
    }
    // The value of the named variable in row `row` of the entity.
    static double value(const vantrexzq::XYEntity* e, int row, const std::string& variable)
    {
        const int v = e ? e->findVariable(variable) : -1;
        EXPECT_GE(v, 0) << variable;
        return e ? e->valueAt(row, v) : 0.0;
    }
    std::vector<std::string> variables(int kind) const
    {
        vantrexzq::Collection* c = collection(kind);
        std::vector<std::string> names;
        for (int i = 0; c && i < c->getNamedVariableCount(); ++i)
            names.push_back(c->getVariableNameAt(i));
        return names;
    }

    struct Message {
        int type;
        std::string text;
    };
    std::vector<Message> messages;
    std::unique_ptr<vantrexzq::XYData> manager;
    std::unique_ptr<vantrexzq::Field> store;

private:
    std::unique_ptr<testsupport::TempDir> m_dir;
    vantrexzq::FileMessageHandler m_previousHandler;
};

} // namespace xyreaderstest
