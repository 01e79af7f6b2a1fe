#pragma once
// Looks a function up in a library opened with dlopen, into a pointer of
// its type: true when the library has it.

#include <dlfcn.h>

template <typename Function>
bool foundSymbol(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}
