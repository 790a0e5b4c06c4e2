#include <vxsdkbase/testing_draw.h>

#include "io/Print.h"

namespace vxsdkbase {
namespace testing {

std::string lastPrintFile()
{
    return vx::lastPrintFile();
}

} // namespace testing
} // namespace vxsdkbase
