#pragma once
// Waits with a deadline on a steady clock, and what a failed wait reports.

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>

// Checks the condition until it holds or the deadline has passed; false when
// it never held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
// Waits for a child to end by itself; false when it still runs.
bool waitForExit(pid_t pid, std::chrono::milliseconds limit, int& status);
// "still runs", or how it ended, without reaping the child.
std::string processState(pid_t pid);
// The end of a file, for a failure message.
std::string tailOf(const std::string& path, size_t bytes = 2000);
