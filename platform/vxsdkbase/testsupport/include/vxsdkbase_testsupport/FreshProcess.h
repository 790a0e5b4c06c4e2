// Tests of what a process-wide object does on its first use, or of a mode it
// keeps for the life of the process, run in a process of their own also
// when the whole test program runs in one process:
//
//     TEST_F(ManagerTest, StartsShutDown)
//     {
//         if (!testsupport::inFreshProcess())
//             return;
//         ...
//     }
#pragma once

namespace testsupport {

// Runs the current test again, alone, in a new process of the test program
// and returns false, after adding a failure with that run's output unless
// it passed. In that new process it returns true: the test goes on there.
bool inFreshProcess();

} // namespace testsupport
