#pragma once
// The game's version, set by the build.

inline constexpr const char* kVersion = REPPORA_VERSION;
