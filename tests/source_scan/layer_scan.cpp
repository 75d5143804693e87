// Which folder may include which: read from the #include lines alone, since a layer that reaches
// past its own is always one include away.
#include "tests/source_scan/layer_scan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/source_scan/read_only_scan.h"

namespace {

// The folders each layer may include from, its own included.
const std::map<std::string, std::vector<std::string>>& AllowedLayers() {
  // Built on the first call and shared after that. The keys do double duty: ScanLayers walks them
  // as the folders to read, and IncludedLayer takes a folder for a layer only if it is a key here.
  static const std::map<std::string, std::vector<std::string>> ALLOWED = {
      {"base", {"base"}},
      {"core", {"base", "core"}},
      {"framework", {"base", "framework"}},
      {"shell", {"base", "core", "framework", "shell"}},
  };
  return ALLOWED;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
  // be, hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The system headers of Win32 that a portable file could reach for; "win*" covers windows.h,
// winuser.h, winbase.h, winsock2.h and the like.
bool IsWin32Header(std::string_view name) {
  const std::string lower = Lower(name);
  static const char* const OTHERS[] = {"richedit.h", "shellapi.h", "commctrl.h", "commdlg.h",
                                       "psapi.h",    "objbase.h",  "ole2.h",     "shlobj.h",
                                       "tchar.h",    "io.h",       "direct.h",   "process.h"};
  // Only the start of the lowered name counts, so "WinUser.h" matches as "winuser.h".
  if (lower.rfind("win", 0) == 0) return true;
  return std::find(std::begin(OTHERS), std::end(OTHERS), lower) != std::end(OTHERS);
}

// Judges by the name before the extension: "base/file_win32.cpp" has the stem "file_win32", whose
// last six characters match. The size test comes first because size() - 6 would wrap around for a
// shorter stem.
bool IsWin32Half(const std::string& file) {
  const std::string stem = std::filesystem::path(file).stem().string();
  return stem.size() > 6 && stem.compare(stem.size() - 6, 6, "_win32") == 0;
}

}  // namespace

std::string IncludedLayer(std::string_view includeName) {
  const std::size_t slash = includeName.find('/');
  // A name without a folder, like "paging.h", belongs to no layer, and ScanLayerIncludes lets an
  // empty answer pass.
  if (slash == std::string_view::npos) return "";
  const std::string folder(includeName.substr(0, slash));
  return AllowedLayers().count(folder) != 0 ? folder : "";
}

void ScanLayerIncludes(std::string_view text, const std::string& layer, const std::string& file,
                       std::vector<LayerViolation>& violations) {
  // at() throws std::out_of_range for a layer that is not in the table, so callers must pass one
  // of its keys.
  const std::vector<std::string>& allowed = AllowedLayers().at(layer);
  const bool mayUseWin32 = layer == "framework" || layer == "shell" || IsWin32Half(file);
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before any of the skips below, so that a violation carries the 1-based line of the
    // text.
    ++number;
    std::size_t at = line.find_first_not_of(" \t");
    // Blanks may stand before the '#' and between it and the word. A commented-out include is
    // skipped because its first character is '/'.
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    // In #include "core/paging.h" the word starts at 1, open is 9 and close 23, which leaves the
    // 13 characters between them as the name. A line with no delimiter, such as an include of a
    // macro, is skipped.
    const std::size_t open = line.find_first_of("<\"", at + 7);
    if (open == std::string::npos) continue;
    const std::size_t close = line.find(line[open] == '<' ? '>' : '"', open + 1);
    if (close == std::string::npos) continue;
    const std::string name = line.substr(open + 1, close - open - 1);
    bool allowedHere = true;
    if (line[open] == '<') {
      allowedHere = mayUseWin32 || !IsWin32Header(name);
    } else {
      const std::string used = IncludedLayer(name);
      allowedHere =
          used.empty() || std::find(allowed.begin(), allowed.end(), used) != allowed.end();
    }
    if (!allowedHere) violations.push_back({file, number, name});
  }
}

LayerScan ScanLayers(const std::string& root) {
  LayerScan scan;
  for (const auto& [layer, allowed] : AllowedLayers()) {
    for (const SourceFile& file : ReadSourceTree(root, layer)) {
      ScanLayerIncludes(file.text, layer, file.path, scan.violations);
      ++scan.files;
      // A plain text count, apart from the parsing above: it takes in commented-out includes and
      // misses "# include". It shows that text was read, not how many includes were checked.
      for (std::size_t at = file.text.find("#include"); at != std::string::npos;
           at = file.text.find("#include", at + 1)) {
        ++scan.includes;
      }
    }
  }
  return scan;
}
