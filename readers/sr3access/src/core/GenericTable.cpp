#include <sr3access/core/GenericTable.h>

#include "Format.h"

namespace SR3Core {

const char* const genericTableSource = "sr3core/include/generictable";

GenericTableBase::~GenericTableBase() = default;

std::string tableWriteError(const std::string& name, uint64_t rowsOnFile, size_t rows)
{
    return format("Error writing data to [%s] (%d, %d)", name.c_str(), static_cast<int>(rowsOnFile),
                  static_cast<int>(rows));
}

} // namespace SR3Core
