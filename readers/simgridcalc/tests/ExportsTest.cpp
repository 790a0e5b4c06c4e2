#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

extern "C" double simgridcalc_c_unit_cube_volume(void);

TEST(Exports, RoutinesAreFoundByTheirPlainNames)
{
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "GRCORNV"), reinterpret_cast<void*>(&GRCORNV));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "GRCNC81"), reinterpret_cast<void*>(&GRCNC81));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "FLASH1"), reinterpret_cast<void*>(&FLASH1));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "KVCAL"), reinterpret_cast<void*>(&KVCAL));
}

TEST(Exports, HeaderWorksFromC)
{
    EXPECT_DOUBLE_EQ(simgridcalc_c_unit_cube_volume(), 1.0);
}
