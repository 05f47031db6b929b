#pragma once

enum class FileFault { Kill, Fail };

/// Makes the n-th file operation from now, counted from 1, kill the process or fail as on a full disk. A write gets
/// half of its bytes through first.
void injectFileFault(FileFault fault, int operation);
bool fileFaultHasStruck();
