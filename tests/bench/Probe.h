#pragma once

#include <QPlainTextEdit>

#include <chrono>

// Each figure is printed as a line of its name and its value.

void printFigure(const char* name, double value);
double processorMilliseconds();

/// Waits until the editor's window is on the screen, and prints start_ms (since STARTED_NS), start_cpu_ms and peak_kb.
void measureStart(QWidget& editor);
/// Prints key_us: a key press in a text of 1,000 characters, painting included.
void measureTyping(QPlainTextEdit& editor);
/// Handles events for the settling time, then prints idle_percent, of one core, over the two seconds after it.
void measureIdling(std::chrono::milliseconds settling);
