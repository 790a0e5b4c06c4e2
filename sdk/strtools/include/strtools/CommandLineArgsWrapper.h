#pragma once
// The program's command-line arguments as NUL-terminated UTF-8 strings.

#include <strtools/strtools_export.h>

#include <string>
#include <vector>

namespace vantrex {

// Takes the arguments from the process's own command line
// (/proc/self/cmdline), not from the array given; that array is read only
// when the process's command line cannot be read, up to its terminating null
// entry. Arguments are the bytes the process received (UTF-8 on this
// platform), passed on unchanged so that every file name given stays usable.
//
// count() is the given count, limited to the arguments that exist (and never
// negative). values() holds count() strings followed by a null entry; the
// wrapper owns the strings, and callers may reorder the array (as
// QApplication does) without harm. Copies hold their own strings.
class STRTOOLS_EXPORT CommandLineArgsWrapper {
public:
    CommandLineArgsWrapper(int count, char** values);
    CommandLineArgsWrapper(const CommandLineArgsWrapper& other);
    CommandLineArgsWrapper& operator=(const CommandLineArgsWrapper& other);
    virtual ~CommandLineArgsWrapper();

    int count() const;
    char** values() const;

private:
    void pointAtArguments();

    std::vector<std::string> arguments;
    std::vector<char*> argumentPointers; // into arguments, then nullptr
};

} // namespace vantrex
