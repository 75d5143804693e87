#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding: report it and abort, so that libFuzzer keeps the input as a
// crash artifact.
inline void FuzzCheck(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}
