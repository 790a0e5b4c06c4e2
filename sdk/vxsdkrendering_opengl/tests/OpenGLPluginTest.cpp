// The plug-in as the engine uses it: loaded by path, its factory looked up by
// its mangled name, its operations drawing into a real context.
#include <opengl_interface/OpenGLInterface.h>

#include "GlTestKit.h"

#include <zqsys/DynamicLibrary.h>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

using vantrex::sdk::rendering::OpenGLInterface;

namespace {

const char *const kPlugin = VXSDKRENDERING_OPENGL_FILE;
const char *const kFactory = "_ZN7vantrex3sdk9rendering10makeOpenGLEv";
using Factory = std::unique_ptr<OpenGLInterface> (*)();

class OpenGLPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin_ = zqsys::DynamicLibrary(kPlugin);
        factory_ = reinterpret_cast<Factory>(plugin_.symbol(kFactory));
        context_ = std::make_unique<gltest::GlContext>(64, 32);
    }
    void TearDown() override
    {
        context_.reset();
    }

    zqsys::DynamicLibrary plugin_;
    Factory factory_ = nullptr;
    std::unique_ptr<gltest::GlContext> context_;
};

TEST_F(OpenGLPlugin, DrawsThroughTheFactorysObject)
{
    std::unique_ptr<OpenGLInterface> gl = factory_();
    ASSERT_NE(gl, nullptr);

    const GLubyte *version = gl->glGetString(GL_VERSION);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version, ::glGetString(GL_VERSION));
    EXPECT_GT(std::strlen(reinterpret_cast<const char *>(version)), 0u);

    gl->glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    std::uint8_t rgba[4] = {};
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl->glReadPixels(40, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(std::vector<int>(std::begin(rgba), std::end(rgba)), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(gl->glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(OpenGLPlugin, EveryOperationReachesItsOpenGLFunction)
{
    std::unique_ptr<OpenGLInterface> gl = factory_();
    const gltest::ForwardingReport report = gltest::checkForwarding(*gl, *context_);
    EXPECT_TRUE(report.failures.empty()) << ::testing::PrintToString(report.failures);
    EXPECT_TRUE(report.untested.empty()) << ::testing::PrintToString(report.untested);
}

TEST_F(OpenGLPlugin, EachCallMakesAnObjectOfItsOwn)
{
    std::unique_ptr<OpenGLInterface> first = factory_();
    std::unique_ptr<OpenGLInterface> second = factory_();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // Destroyed through the interface pointer; the plug-in's code is still loaded.
    first.reset();
    EXPECT_EQ(second->glGetString(GL_VENDOR), ::glGetString(GL_VENDOR));
}

// The defined, visible names in a shared object's dynamic symbol table.
std::set<std::string> exportedNames(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (file.size() < sizeof(Elf64_Ehdr))
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shoff + uint64_t(header.e_shnum) * sizeof(Elf64_Shdr) > file.size())
        return names;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    std::memcpy(sections.data(), file.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr &section : sections) {
        if (section.sh_type != SHT_DYNSYM || section.sh_link >= sections.size())
            continue;
        const Elf64_Shdr &strings = sections[section.sh_link];
        if (section.sh_offset + section.sh_size > file.size() ||
            strings.sh_offset + strings.sh_size > file.size())
            continue;
        for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, file.data() + section.sh_offset + at, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            const int type = ELF64_ST_TYPE(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size ||
                (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE) ||
                (type != STT_FUNC && type != STT_OBJECT && type != STT_GNU_IFUNC) ||
                ELF64_ST_VISIBILITY(symbol.st_other) != STV_DEFAULT)
                continue;
            const char *name = file.data() + strings.sh_offset + symbol.st_name;
            names.insert(std::string(name, strnlen(name, strings.sh_size - symbol.st_name)));
        }
    }
    return names;
}

TEST(OpenGLPluginExports, TheFactoryIsTheOnlyExport)
{
    std::set<std::string> names = exportedNames(kPlugin);
    // Entry points the linker adds to every shared object.
    names.erase("_init");
    names.erase("_fini");
    EXPECT_EQ(names, std::set<std::string>{kFactory});
}

} // namespace
