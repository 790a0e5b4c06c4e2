// The macro recorder. Two independent recordings may run at once: the
// user's (VexAppMacroRecordStart ... End or Cancel, announced with state
// changes 57, 58 and 59) and the diagnostic one (VexAppDiagnosticMacroRecord
// Start ... Stop, not announced). Every recorded line goes to both.
//
// Lines written (read back by macro/Runner.h):
//   #!MC 1000                               first line of every recording
//   <raw command>                            VexUtilMacroRecordRawCommand, as given
//   $!PROGRAMCOMMAND PROCESSOR = '<name>' TEXT = '<command>'
//                                            VexUtilMacroRecordExtCommand
//   $!STYLEVALUE PATH = 'A/B/C' [OFFSET1 = n] [OFFSET2 = n] [OBJECTS = [..]]
//                IVALUE = n | DVALUE = x | SVALUE = '...' | SETVALUE = [..]
//                                            a style value the engine took
//   $!OPENLAYOUT '<file>' [APPEND = TRUE]    a layout opened (io/LayoutFile.h)
//   # <text>                                 diagnostic header and closing lines
//
// Implicit records: engine calls that change the plot record themselves
// while a recording is active, unless a parent-lock start on the stack
// asked to suppress implicit recording. A style write records the value it
// stored (after the engine's conversion and any set arithmetic), for the
// current frame or page: a write addressed by the unique id of another
// frame or page is not recorded, since unique ids do not carry over to the
// engine that plays the file; nor is a write whose caller passed FALSE as
// the record flag of VexUtilStyleSetLowLevel. Other areas record through
// recordImplicitCommand.
#pragma once

#include <string>

namespace vx {

struct StyleAddress;
struct StyleDatum;
struct StyleWrite;

bool userRecordingActive();
bool diagnosticRecordingActive();
bool macroRecordingActive();

// Each sets the last error message when it fails.
bool startUserRecording(const std::string &path);
// Renames the recording into place and emits state change 58.
bool endUserRecording();
void cancelUserRecording();
bool startDiagnosticRecording(const std::string &path, bool resume, const std::string &header);
bool stopDiagnosticRecording(bool writeClosingText, const std::string &closingText);
// For an abnormal end: finishes the user recording and closes the
// diagnostic one, announcing nothing.
void flushRecordingsForAbnormalEnd();

// Appends text (one or more lines) to every active recording.
void recordMacroText(const std::string &text);
std::string extendedCommandLine(const std::string &processor, const std::string &command);

// True while implicit records are wanted: a recording is active and the
// parent lock does not suppress them.
bool implicitRecordingWanted();
void recordImplicitCommand(const std::string &command);
void recordStyleWrite(const StyleAddress &address, const StyleDatum &stored);
// A style write listener (model/StyleAccess.h) that records the values the
// engine's, pages' and frames' bags take.
void recordTakenStyleWrite(const StyleWrite &write, void *client);

// The $!STYLEVALUE line of a stored value (no check of the recording).
std::string styleValueLine(const StyleAddress &address, const StyleDatum &stored);

} // namespace vx
