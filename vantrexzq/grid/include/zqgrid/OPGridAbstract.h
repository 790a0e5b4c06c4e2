#pragma once
// The base of grid types whose loading throws on failure: the load turns a
// LoaderException into its code (showing the message of code 32 as an
// error), running out of memory into 15 and any other standard exception
// into 33; 0 when the load returns. The reader operations such a grid type
// need not supply read nothing. It builds no grid cache files.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/OpGrid.h>

namespace vantrexzq {

class ZQGRID_EXPORT OPGridAbstract : public OpGrid {
public:
    OPGridAbstract();
    ~OPGridAbstract() override;

    // The guarded load of loadGridOrThrow.
    int loadGrid(const GridLoadOptions& options) override;
    // The grid type's own load; reports failure by throwing.
    virtual void loadGridOrThrow(const GridLoadOptions& options) = 0;

    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    void loadTimeStep(int index) override;
};

} // namespace vantrexzq
