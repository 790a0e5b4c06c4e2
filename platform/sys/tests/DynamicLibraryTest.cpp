#include <zqsys/DynamicLibrary.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kModule = ZQSYS_TEST_MODULE;

int localFunction()
{
    return 1;
}

// A fresh folder under the temporary folder, removed at the end.
struct TempFolder {
    fs::path path;
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zqsys-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string errorOf(const std::string &path, const std::string &symbol = {})
{
    try {
        zqsys::DynamicLibrary library(path);
        if (!symbol.empty())
            library.symbol(symbol);
    } catch (const zqsys::DynamicLibraryError &e) {
        return e.what();
    }
    return "no error";
}

TEST(ZqsysDynamicLibrary, LoadsByAbsolutePathAndResolvesSymbols)
{
    zqsys::DynamicLibrary library(kModule);
    ASSERT_TRUE(library.isLoaded());
    EXPECT_EQ(library.path(), kModule);

    auto answer = reinterpret_cast<int (*)()>(library.symbol("zqsysTestAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(*static_cast<int *>(library.symbol("zqsysTestValue")), 7);
    EXPECT_EQ(library.findSymbol("zqsysTestMissing"), nullptr);

    // Its symbols stay private to it.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "zqsysTestAnswer"), nullptr);
}

TEST(ZqsysDynamicLibrary, FailuresNameThePathAndTheReason)
{
    TempFolder folder;
    const std::string missing = (folder.path / "libmissing.so").string();
    const std::string notALibrary = (folder.path / "libtext.so").string();
    std::ofstream(notALibrary) << std::string(256, 'x');

    struct Case {
        std::string path;
        std::string symbol;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {missing, "", {"cannot load library '" + missing + "'", "No such file"}},
        {notALibrary, "", {"cannot load library '" + notALibrary + "'", "ELF"}},
        {"libzqsys.so", "", {"cannot load library 'libzqsys.so'", "not absolute"}},
        {"", "", {"not absolute"}},
        {kModule, "zqsysTestMissing",
         {"symbol 'zqsysTestMissing' not found in library '" + kModule + "'",
          "undefined symbol"}},
    };
    for (const Case &c : cases) {
        const std::string text = errorOf(c.path, c.symbol);
        for (const std::string &part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos)
                << "path '" << c.path << "': '" << part << "' not in: " << text;
    }
}

TEST(ZqsysDynamicLibrary, MovesAndUnloads)
{
    zqsys::DynamicLibrary first(kModule);
    zqsys::DynamicLibrary second(std::move(first));
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(first.path().empty());
    EXPECT_TRUE(second.isLoaded());

    zqsys::DynamicLibrary third;
    third = std::move(second);
    EXPECT_TRUE(third.isLoaded());
    EXPECT_NE(third.findSymbol("zqsysTestAnswer"), nullptr);

    third.unload();
    EXPECT_FALSE(third.isLoaded());
    EXPECT_EQ(third.findSymbol("zqsysTestAnswer"), nullptr);
    try {
        third.symbol("zqsysTestAnswer");
        FAIL() << "a symbol of an unloaded library";
    } catch (const zqsys::DynamicLibraryError &e) {
        EXPECT_NE(std::string(e.what()).find("not loaded"), std::string::npos) << e.what();
    }
}

TEST(ZqsysLibraryFolder, NamesTheFolderOfTheLoadedFileHoldingAnAddress)
{
    zqsys::DynamicLibrary library(kModule);
    const void *inModule = library.symbol("zqsysTestAnswer");
    EXPECT_EQ(zqsys::libraryPathOf(inModule), fs::path(kModule).lexically_normal().string());
    EXPECT_EQ(zqsys::libraryFolderOf(inModule), fs::path(kModule).parent_path().string());

    // A library the program is linked with, and the program itself.
    const void *inZqsys = reinterpret_cast<const void *>(&zqsys::libraryFolderOf);
    EXPECT_EQ(zqsys::libraryFolderOf(inZqsys),
              fs::path(ZQSYS_LIBRARY_FILE).parent_path().string());
    const void *inProgram = reinterpret_cast<const void *>(&localFunction);
    EXPECT_EQ(zqsys::libraryPathOf(inProgram), fs::read_symlink("/proc/self/exe").string());
}

TEST(ZqsysLibraryFolder, AnAddressOutsideEveryLoadedFileIsAnError)
{
    int onStack = 0;
    for (const void *address : {static_cast<const void *>(&onStack), static_cast<const void *>(nullptr)}) {
        try {
            zqsys::libraryFolderOf(address);
            FAIL() << "an address outside every loaded file";
        } catch (const zqsys::DynamicLibraryError &e) {
            EXPECT_NE(std::string(e.what()).find("no loaded library holds address"),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
