// Prints what CommandLineArgsWrapper makes of this process's command line:
// the count, then each argument as hex bytes, one per line. The wrapper is
// given a larger count and an array that does not hold the real arguments.
#include <strtools/CommandLineArgsWrapper.h>

#include <cstdio>

int main(int argc, char**)
{
    char fake[] = "fake";
    char* fakeArray[] = {fake, nullptr};
    const vantrex::CommandLineArgsWrapper args(argc + 5, fakeArray);
    std::printf("%d\n", args.count());
    for (int i = 0; i < args.count(); ++i) {
        for (const char* p = args.values()[i]; *p; ++p)
            std::printf("%02x", static_cast<unsigned char>(*p));
        std::printf("\n");
    }
    std::printf(args.values()[args.count()] == nullptr ? "end\n" : "no end\n");
    return 0;
}
