// zqpreprocess: builds the grid cache files of a grid data set ahead of
// time (see PreprocessorProgram.h). Prints to standard output only.
#include "PreprocessorProgram.h"

#include <zqgrid/PreprocessReport.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    vantrexzq::setPreprocessReportSink([](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    try {
        return zqpreprocess::runPreprocessor(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::fprintf(stdout, "%s\n\nResult: failure.\n", failure.what());
        return zqpreprocess::ExitFailure;
    }
}
