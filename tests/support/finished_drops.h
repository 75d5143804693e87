#pragma once

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "tests/support/redirected_import.h"

// Every DragFinish this binary makes goes through its import of it from shell32; pointed at a
// function that notes the drop and passes it on, the import shows which drops were finished.
// Notes the drops finished while it lives, in the order they were finished.
class FinishedDrops {
 public:
  FinishedDrops();
  FinishedDrops(const FinishedDrops&) = delete;
  FinishedDrops& operator=(const FinishedDrops&) = delete;

  // False when the binary does not import DragFinish from shell32.
  bool Installed() const { return import_.Installed(); }
  // The drops finished so far.
  const std::vector<HDROP>& Drops() const;

 private:
  RedirectedImport import_;
};
