#include <zqcorebase/LoaderErrors.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

namespace vantrexzq {

namespace {

const char* const supportHint = "Please contact Vantrex support.";

// The pending texts; readers on any thread may leave them.
struct PendingTexts {
    std::mutex mutex;
    std::string readerMessage;
    std::string errorDetail;
    std::string unwritableFileName;
};

PendingTexts& pending()
{
    static PendingTexts texts;
    return texts;
}

std::string codeText(int code)
{
    switch (code) {
    case 1: return "Unable to open file.";
    case 2: return "Error during file read.";
    case 3: return "SMSPEC file is not available.";
    case 4: return "Can't initialize data (Possible insufficient memory).";
    case 5: return "Unsupported or unrecognized file type.";
    case 7: return "This feature is not currently available.";
    case 9: return "This grid format is not yet supported.";
    case 10: return "Radial GRIDS or LGRs are not yet supported for this file type.";
    case 11: return "File dimensions do not match.";
    case 12: return "Must open grid file before solution data can be appended.";
    case 13: return "File load was canceled by the user.";
    case 14: return "File does not match expected format.";
    case 15: return "Insufficient memory to load data.";
    case 16: return "Unstructured grids are not yet supported.";
    case 17: return "Coarsened grids are not yet supported.";
    case 18:
        return "Unable to open cached or temp file for writing.\n"
               "You must have write permissions for this folder.";
    case 19: return "Mismatch between grid file and solution data file.";
    case 20:
        return "Grid/Restart file mismatch.\n\nThe grid file must contain the same number of grids as the "
               "restart file, and the dimensions of each grid in the grid file must match the dimensions of "
               "each grid in the restart file.";
    case 21:
        return "Unable to create temporary file for writing. You must have write permissions for this folder.";
    case 22:
        return "No grid cells could be loaded.  There are two likely reasons for this:\n\n1.  You have selected "
               "a recurrent (solution) file     in place of the init file for the grid file name. 2.  The "
               "specified inactive cell condition resulted in     zero active cells in all grids.";
    case 23: return "Error encountered during read - data may be incomplete.";
    case 24: return loaderReaderMessage();
    case 25: return "This file does not appear to contain the data needed for a successful load.";
    case 26: return "No VDB case name was specified, or the specified case does not exist.";
    case 27: return "ZQ does not currently support this version of the data file selected for loading.";
    case 28:
        return "Unable to complete a file operation (read, write, copy, rename, or delete). Please verify that "
               "you have the needed permissions for the file and/or folder.";
    case 29:
        return "\nOne or more required post-processed files for ZRM SR2 (zqgrid, vexinit, and vexrst)are either "
               "missing or out-of-date.\n\nBecause native ZRM SR2 files cannot be accessed on non-Windows "
               "platforms, you must create these files on a Windows system, either by loading the ZRM SR2 file "
               "or running zqpreprocess. Once created, they can be loaded and viewed on Linux machines.";
    case 30: return "Dual porosity grids are not yet supported for this file type.";
    case 32: return std::string();
    case 33: return std::string("Internal error when reading the file. ") + supportHint;
    case 34: return "This file does not appear to be a valid Eclipse file.";
    case 35:
        return "No active cells were found in any grids. It is required that at least one grid have at least "
               "one active cell.";
    case 36: return ".MRF file not found.\nZRM Sr2 requires a sibling .MRF file.";
    case 37: return std::string("Error writing Eclipse data. ") + supportHint;
    case 38: return "Error writing data. Check disk space.";
    case 39:
        return "ZQ was not able to write an intermediate .VEXGRID file to the data location.\nPlease check file "
               "permissions for the source data location, and/or delete any existing *.vexgrid file.\nContact "
               "Vantrex technical support for more assistance.";
    default: return "Error when reading the file";
    }
}

} // namespace

std::string loaderErrorMessage(int code)
{
    if (code == 0)
        return std::string();
    std::string message = codeText(code);
    appendLoadErrorDetail(message);
    appendUnwritableFileName(message);
    return message;
}

bool isLoadError(int code)
{
    return code != 0 && code != 6;
}

void setLoaderReaderMessage(const std::string& text)
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    pending().readerMessage = text;
}

std::string loaderReaderMessage()
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    return pending().readerMessage;
}

void setLoadErrorDetail(const std::string& text)
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    pending().errorDetail = text;
}

void setUnwritableFileName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    pending().unwritableFileName = name;
}

void appendLoadErrorDetail(std::string& message)
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    std::string& detail = pending().errorDetail;
    if (detail.empty())
        return;
    message += '\n' + detail + '\n';
    detail.clear();
}

void appendUnwritableFileName(std::string& message)
{
    std::lock_guard<std::mutex> lock(pending().mutex);
    std::string& name = pending().unwritableFileName;
    if (name.empty())
        return;
    message += "\n\n\"" + name + "\" could not be opened for writing.";
    name.clear();
}

std::string tempDirectoryPath()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string() : folder.string();
}

bool canWriteToFolder(const std::string& folder)
{
    const std::string probe = folder + ".t.temp-file";
    {
        std::ofstream stream(probe, std::ios::out | std::ios::binary);
        if (!stream.is_open())
            return false;
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

bool removeFile(const std::string& name)
{
    std::error_code error;
    std::filesystem::remove(name, error);
    return !error;
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

namespace {

std::atomic<int> g_machineByteOrder{0};

} // namespace

int nativeByteOrderCode()
{
    const std::uint16_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1 ? ByteOrderLittleEndian : ByteOrderBigEndian;
}

int machineByteOrder()
{
    return g_machineByteOrder.load();
}

void setMachineByteOrder(int code)
{
    g_machineByteOrder.store(code);
}

} // namespace vantrexzq
