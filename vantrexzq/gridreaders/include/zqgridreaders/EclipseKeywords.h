#pragma once
// The vocabulary of Eclipse keyword files: the codes of the keyword names the
// readers act on, the element types, the file kinds with the first keyword
// each accepts, and the name tests of the summary readers. The tables are
// built once per process and never change.

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>
#include <string_view>

namespace vantrexzq {

// Keyword codes. Names are 8 characters, blank-padded; a name outside the
// table has the code EclUnknown. EclNoHeader belongs to no name: the header
// readers give it at the end of the data. COORD and COORDS share a code.
enum EclipseKeywordCode : int {
    EclUnknown = -1,
    EclNNCHEADA = 0,
    EclNNCHEAD = 1,
    EclNNC1 = 2,
    EclNNC2 = 3,
    EclNNCL = 4,
    EclNNCG = 5,
    EclNNA1 = 6,
    EclNNA2 = 7,
    EclTRANNNC = 8,
    EclDIFFNNC = 9,
    EclHEATNNC = 10,
    EclACTNUM = 11,
    EclCOORDSYS = 12,
    EclCOORD = 13,
    EclCORNERS = 14,
    EclCORSNUM = 15,
    EclDATE = 16,
    EclDIMENS = 17,
    EclDOUBHEAD = 18,
    EclENDGRID = 19,
    EclENDLGR = 20,
    EclNoHeader = 21,
    EclEXTENT = 22,
    EclFILEHEAD = 23,
    EclGEOMETRY = 24,
    EclGEOMINDX = 25,
    EclGRIDHEAD = 26,
    EclGRIDUNIT = 27,
    EclHIDDEN = 28,
    EclINTEHEAD = 29,
    EclID_BEG = 30,
    EclID_CELL = 31,
    EclID_END = 32,
    EclTIME_BEG = 33,
    EclIGRP = 34,
    EclISEG = 35,
    EclIWEL = 36,
    EclICON = 37,
    EclKEYWORDS = 38,
    EclLENGTHS = 39,
    EclLGRILG = 40,
    EclLGRNAMES = 41,
    EclLGRVEC = 42,
    EclLGRTIMES = 43,
    EclLGRHEADI = 44,
    EclLGRHEADQ = 45,
    EclLGRHEADD = 46,
    EclLGRJOIN = 47,
    EclLGRPARNT = 48,
    EclLGRSGRID = 49,
    EclLGRSGONE = 50,
    EclLGRS = 51,
    EclLGR = 52,
    EclLGRNAME = 53,
    EclLOGIHEAD = 54,
    EclMAPAXES = 55,
    EclMINISTEP = 56,
    EclNUMS = 57,
    EclNUMLX = 58,
    EclNUMLY = 59,
    EclNUMLZ = 60,
    EclNAMES = 61,
    EclPARAMS = 62,
    EclRADIAL = 63,
    EclRESTART = 64,
    EclSEQHDR = 65,
    EclSTARTDAT = 66,
    EclSEQNUM = 67,
    EclTIME = 68,
    EclUNITS = 69,
    EclWELLETC = 70,
    EclWGNAMES = 71,
    EclZCORN = 72,
    EclZGRP = 73,
    EclZTRACER = 74,
    EclZWEL = 75,
    EclMFTAG = 76,
};

// Element types. EclCharN is "C0nn" (or "COnn"): nn characters per element.
// EclMess ("MESS") marks a section and carries no data.
enum EclipseTypeCode : int {
    EclNoType = -1,
    EclInte = 0,
    EclReal = 1,
    EclLogi = 2,
    EclDoub = 3,
    EclChar = 4,
    EclCharN = 5,
    EclMess = 6,
};

// File kinds a caller may expect (checkFileKind).
enum EclipseFileKind : int {
    EclKindSummarySpec = 1,
    EclKindSummaryData = 2,
    EclKindGrid = 3,
    EclKindRestart = 4,
    EclKindInit = 5,
    EclKindRft = 6,
    EclKindEGrid = 7,
    EclKindStreamlineData = 8,
    EclKindStreamlineSpec = 9,
};

// The code of an 8-character name (exact comparison), EclUnknown when absent.
ZQGRIDREADERS_EXPORT int eclipseKeywordCode(std::string_view name);
// The 8-character, blank-padded name of a code; empty for EclNoHeader and
// codes outside the table (COORD for the shared code 13).
ZQGRIDREADERS_EXPORT std::string_view eclipseKeywordName(int code);

// The code of a 4-character type text: the five table types and "MESS",
// or EclCharN when it starts with "C0" or "CO" and the rest reads as a
// positive decimal width (width is then set). False for anything else.
ZQGRIDREADERS_EXPORT bool eclipseTypeCode(std::string_view text, int& code, std::int64_t& width);
// The 4-character type text of a code; for EclCharN "C0" and the width in
// two digits (1-99). False for a code or width without text.
ZQGRIDREADERS_EXPORT bool eclipseTypeText(int code, std::int64_t width, char (&text)[4]);
// Bytes per element: 4 for INTE, REAL and LOGI, 8 for DOUB and CHAR, width
// for EclCharN, 0 for MESS; -1 for an unknown code.
ZQGRIDREADERS_EXPORT std::int64_t eclipseElementSize(int type, std::int64_t width);

// 0 when the keyword with this count may open a file of the kind, 1 when the
// keyword fits the kind but the count is outside its range, -1 when it does
// not fit (or the kind is not 1-9).
ZQGRIDREADERS_EXPORT int eclipseKindAccepts(int kind, int code, std::int64_t count);

// Summary vectors about the simulator's own performance (trimmed,
// case-sensitive): prefixes TCP, TEL, MAXD, STEP, NLIN, TIMES, and a fixed
// set of names.
ZQGRIDREADERS_EXPORT bool isPerformanceKeyword(std::string_view name);
// Upper-cased and trimmed of blanks: TIME, YEARS, DAY, MONTH or YEAR.
ZQGRIDREADERS_EXPORT bool isDateOrTimeName(std::string_view name);
// Longer than one character and neither a date or time name nor DATE
// (isDateName of DateUtils.h).
ZQGRIDREADERS_EXPORT bool isSummaryDataName(std::string_view name);

} // namespace vantrexzq
