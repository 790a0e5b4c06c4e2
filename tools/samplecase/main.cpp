// zqsamplecase FOLDER [BASE]: writes the project's sample case (BASE.EGRID,
// .INIT, .UNRST, .SMSPEC, .UNSMRY; BASE defaults to ZQSAMPLE) into FOLDER.
#include "SampleCase.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [BASE]\n", argv[0]);
        return 2;
    }
    const std::string base = argc == 3 ? argv[2] : "ZQSAMPLE";
    std::string failed;
    if (const int code = samplecase::writeSampleCase(argv[1], base, failed)) {
        std::fprintf(stderr, "%s could not be written (code %d)\n", failed.c_str(), code);
        return 1;
    }
    std::printf("%s/%s: %d x %d x %d cells, %d report steps\n", argv[1], base.c_str(), samplecase::nx, samplecase::ny,
                samplecase::nz, samplecase::reportSteps);
    return 0;
}
