#pragma once

class TApplication;

/// Readies the libraries and makes the main window and the migration window. None is shown yet. The suffix download
/// starts once the main window has been painted.
void initializeProgram(TApplication& application);

/// Frees the windows, and waits a few seconds for the workers. If one still runs then, the process ends here, with the
/// exit code.
void finalizeProgram(TApplication& application, int exitCode);
