#include <vxsdkintegrationmanager/ManagerAbstract.h>
#include <gtest/gtest.h>
TEST(Smoke, Builds) { SUCCEED(); }
