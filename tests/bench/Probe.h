#pragma once

#include <QPlainTextEdit>

// Each figure is printed as a line of its name and its value.

void printFigure(const char* name, double value);
double processorMilliseconds();

/// Waits until the editor's window is on the screen, and prints start_ms (since STARTED_NS), start_cpu_ms and peak_kb.
void measureStart(QWidget& editor);
/// Prints key_us: a key press in a text of 1,000 characters, painting included.
void measureTyping(QPlainTextEdit& editor);
/// Prints idle_percent, of one core.
void measureIdling();
