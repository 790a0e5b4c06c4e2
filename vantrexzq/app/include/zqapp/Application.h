#pragma once
// The main program's run from command line to exit code: parse the options,
// start the engine, build the main window (interactive mode), load the files
// named on the command line, run the event loop, and shut down in a fixed
// order. Batch mode ("-b") builds no window and enters no event loop.

namespace vantrexzq {

// Registers the program's compiled resource bundles.
void registerProgramResources();

// The exit code: 0 after "-v" and after a normal run; the integration
// manager's code when the engine does not initialise or start; 2 for a
// command line that cannot be read.
int runApplication(int argc, char** argv);

} // namespace vantrexzq
