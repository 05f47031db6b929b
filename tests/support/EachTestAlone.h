#pragma once

#include <optional>

/// Reads Google Test's flags from the arguments, and runs each selected test in a process of its own, as ctest does,
/// when the program is asked for more than one test.
///
/// The tests rely on a fresh process: singletons, hints and settings carry from one test to the next. So a run of the
/// whole program starts itself again for every test, with the arguments it was given, and gives the verdict of them
/// all. Returns nothing when this process is to run its tests itself: it is such a child, it lists the tests, or it is
/// asked for one test by name.
[[nodiscard]] std::optional<int> initTestsOrRunEachAlone(int& argc, char** argv);
