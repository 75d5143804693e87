#pragma once

#include <string>
#include <string_view>
#include <vector>

// The layers as folders: base/ uses nothing of the project's own, core/ and framework/ use base/
// only, shell/ uses the three. Only framework/ and shell/ include Win32 headers, and base/ and
// core/ only in a *_win32.cpp, where one platform's half of a portable header lives.

struct LayerViolation {
  std::string file;
  int line = 0;
  std::string include;
};

// The folder of the project a quoted include names ("core/paging.h" -> "core"), or "" for none.
std::string IncludedLayer(std::string_view includeName);

// Checks the #include lines of one file of `layer`; `file` is its path relative to the root.
void ScanLayerIncludes(std::string_view text, const std::string& layer, const std::string& file,
                       std::vector<LayerViolation>& violations);

struct LayerScan {
  std::vector<LayerViolation> violations;
  int files = 0;
  int includes = 0;
};

// Scans every C and C++ file under each of the four layers' folders below `root`.
LayerScan ScanLayers(const std::string& root);
