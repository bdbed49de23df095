// What the fuzz targets share: an invariant check that names its line before the fuzzer
// records the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define Check(condition)                                                                           \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                         \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)
