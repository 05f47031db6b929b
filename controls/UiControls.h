#pragma once

/// Readies the control library: asks about the display, and lets layouts name the library's classes. It runs once,
/// after the application has been made.
void InitializeUiControls();
