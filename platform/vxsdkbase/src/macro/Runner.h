// The macro runner and the syntax of the engine's macro files.
//
// File syntax (ours; the recorder writes it, hand-written files follow it):
// - The first line is "#!MC" followed by a version, as "#!MC 1000".
// - A line whose first non-blank character is '#' is a comment; blank lines
//   are ignored. Line ends may be LF or CR LF.
// - A line beginning (after blanks) with "$!" starts a command; every
//   following line that is neither a comment, blank nor a command continues
//   it (joined with one blank).
// - Before a command runs, every |NAME| in it whose NAME is a macro
//   variable name is replaced by the variable's value (a reference to a
//   variable that is not defined stops the run); a bar that does not open
//   such a reference stays.
// - After the command word come values and NAME = value pairs (names and
//   command words in any case). A value is a word (number, TRUE, FALSE,
//   ...), a quoted text 'like this' (\' stands for an apostrophe and \\ for
//   a backslash inside it; any other backslash is kept as it is) or a set
//   [1-3,5] (at most a million members, repeats counted).
//
// Commands:
//   $!PROGRAMCOMMAND PROCESSOR = '<name>' TEXT = '<command>'
//       hands the text to the processor registered under that name (any
//       case); a FALSE answer stops the run with the processor's error text.
//   $!MACROVARIABLE NAME = '<name>' VALUE = '<text>'   sets a macro variable
//   $!STYLEVALUE PATH = 'A/B' ...     a style value (see macro/Recorder.h)
//   $!REDRAWALL                       redraws every page
//   $!DRAWGRAPHICS TRUE|FALSE         drawing on or off; drawing that a run
//                                     switched off is switched on again when
//                                     the run ends
//   $!PAUSE '<text>'                  a message box; printed in batch mode
//   $!QUIT                            asks the quit-query callbacks; when
//                                     they agree the engine quits (state
//                                     change 15) and the run ends there
//   $!ALTERDATA EQUATION = '<eq>' [ZONESET = [..]]
//                                     data alteration (VexUtilDataAlterX)
//   $!OPENLAYOUT '<file>' [APPEND = TRUE|FALSE]
//                                     opens a layout (VexUtilOpenLayout)
// Any other command stops the run with an error naming its line. The whole
// file is read and checked for its line structure before the first command
// runs. In batch mode the on-idle queue runs after every command.
#pragma once

#include <string>

namespace vx {

// Runs a macro file. False when the file cannot be read or the run stops on
// an error: the error, naming the file and the line, is then the last error
// message and, for the outermost run, shown as an error message box (printed
// in batch mode). Runs nest (a processor may run a macro file) up to a
// fixed depth.
bool runMacroFile(const std::string &path);

} // namespace vx
