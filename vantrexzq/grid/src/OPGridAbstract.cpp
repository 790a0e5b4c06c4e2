#include <zqgrid/OPGridAbstract.h>

#include <zqgrid/LoaderException.h>

#include <zqcore/Messages.h>

#include <new>

namespace vantrexzq {

OPGridAbstract::OPGridAbstract() = default;

OPGridAbstract::~OPGridAbstract() = default;

int OPGridAbstract::loadGrid(const GridLoadOptions& options)
{
    try {
        loadGridOrThrow(options);
        return 0;
    } catch (const LoaderException& error) {
        if (error.getCode() == LoaderException::kMessageCode)
            showMessageBox(error.getFullMessage(), MessageError);
        return error.getCode();
    } catch (const std::bad_alloc&) {
        return 15;
    } catch (const std::exception&) {
        return 33;
    }
}

int OPGridAbstract::readValues35(int, int, std::vector<float>&)
{
    return 0;
}

float OPGridAbstract::getCellValue2(int, int, int, int, int)
{
    return 0.0f;
}

void OPGridAbstract::loadTimeStep(int) {}

} // namespace vantrexzq
