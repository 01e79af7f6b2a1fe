#pragma once
// A folder of the process's own removed when SIGTERM, SIGHUP or SIGINT ends
// it: the handler removes the folder and everything in it with plain system
// calls only, then ends the process by the same signal, as it would have
// ended without the handler. A signal that was ignored when the handler
// would go in (as under nohup) stays ignored.

#include <filesystem>

// Takes one folder at a time; an empty path puts the signals back as they were.
void removeOnSignals(const std::filesystem::path& folder);
