// The engine calls the interface's operations by slot: the order of the
// declarations, and the destructor's place after them, must never change.
#include "GlTestKit.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

using vantrex::sdk::rendering::OpenGLInterface;

namespace {

TEST(OpenGLInterfaceSlots, EachOperationSitsInItsSlot)
{
    int count = 0;
#define GLTEST_EXPECT_SLOT(slot, name)                                  \
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::name), slot) << #name; \
    EXPECT_STREQ(gltest::kSlotNames[count], #name);                    \
    ++count;
    GLTEST_SLOTS(GLTEST_EXPECT_SLOT)
#undef GLTEST_EXPECT_SLOT
    EXPECT_EQ(count, gltest::kSlotCount);
    EXPECT_EQ(std::set<std::string>(std::begin(gltest::kSlotNames), std::end(gltest::kSlotNames)).size(),
              size_t(gltest::kSlotCount));
}

TEST(OpenGLInterfaceSlots, FloatVertexOperationsComeBeforeTheDestructor)
{
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::glVertex3d), 78);
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::glVertex2f), 79);
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::glVertex3f), 80);
    EXPECT_EQ(gltest::kDestructorSlot, 81);
    // The buffer and array operations follow the destructor's two entries.
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::glBindBuffer), 83);
    EXPECT_EQ(gltest::slotOf(&OpenGLInterface::glVertexPointer), 94);
}

// The library exports the class's special members and virtual table. The
// table holds the first 81 operations, then the destructor's two entries
// (complete and deleting object, Itanium C++ ABI), then the operations added
// after them, and nothing else.
TEST(OpenGLInterfaceSlots, TheDestructorFollowsTheOperations)
{
    void *library = dlopen(VXSDKRENDERING_GL_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const std::string prefix = "_ZN7vantrex3sdk9rendering15OpenGLInterface";
    for (const char *member : {"C1Ev", "C2Ev", "C1ERKS2_", "C2ERKS2_", "aSERKS2_", "D1Ev", "D2Ev",
                               "D0Ev"})
        EXPECT_NE(dlsym(library, (prefix + member).c_str()), nullptr) << member;
    EXPECT_NE(dlsym(library, "_ZTIN7vantrex3sdk9rendering15OpenGLInterfaceE"), nullptr);

    auto *table = static_cast<void *const *>(
        dlsym(library, "_ZTVN7vantrex3sdk9rendering15OpenGLInterfaceE"));
    ASSERT_NE(table, nullptr);
    Dl_info info;
    ElfW(Sym) *symbol = nullptr;
    ASSERT_NE(dladdr1(table, &info, reinterpret_cast<void **>(&symbol), RTLD_DL_SYMENT), 0);
    ASSERT_NE(symbol, nullptr);
    // Offset to top and type information come before the slots.
    EXPECT_EQ(symbol->st_size, (2 + gltest::kTableEntries) * sizeof(void *));
    void *const *slots = table + 2;
    ASSERT_NE(slots[0], nullptr);
    for (int slot = 1; slot < gltest::kTableEntries; ++slot) {
        if (slot == gltest::kDestructorSlot || slot == gltest::kDestructorSlot + 1)
            EXPECT_NE(slots[slot], slots[0]) << "slot " << slot;
        else
            EXPECT_EQ(slots[slot], slots[0]) << "slot " << slot << " is not a pure operation";
    }
    dlclose(library);
}

} // namespace
