// The layers are the folders: the table of includes each layer may and may not have, and the
// tree as it stands.
#include "tests/source_scan/layer_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds short texts from tables to ScanLayerIncludes, then runs ScanLayers over the real tree. In
// the tables the path is only a string and no file is opened, but its stem still decides whether a
// base or core text may include Win32 headers. Scan starts each case with an empty list, so no
// case sees another's violations.
struct IncludeCase {
  const char* file;
  const char* layer;
  const char* text;
};

std::vector<LayerViolation> Scan(const IncludeCase& c) {
  std::vector<LayerViolation> violations;
  // All three arguments are built from const char*, so a swapped order would still compile; the
  // struct's order is not the function's.
  ScanLayerIncludes(c.text, c.layer, c.file, violations);
  return violations;
}

TEST(LayerScanTest, PassesWhatEachLayerMayInclude) {
  const IncludeCase cases[] = {
      {"base/file_win32.cpp", "base", "#include <windows.h>\n#include \"base/file.h\"\n"},
      {"base/command_line_win32.cpp", "base", "  #  include <windows.h>\n"},
      {"base/file_posix.cpp", "base", "#include <fcntl.h>\n#include <unistd.h>\n"},
      {"core/paging.cpp", "core", "#include \"base/file.h\"\n#include \"core/paging.h\"\n"},
      {"core/page_renderer.cpp", "core",
       "// #include <windows.h> in a comment\n#include <cstring>\n"},
      {"framework/font.cpp", "framework",
       "#include <windows.h>\n#include \"base/unique_handle.h\"\n"},
      {"shell/drop.cpp", "shell",
       "#include <windows.h>\n#include <shellapi.h>\n#include \"core/paging.h\"\n"
       "#include \"framework/events.h\"\n#include \"base/unique_handle.h\"\n"},
      {"shell/main.cpp", "shell", "#include \"shell/startup.h\"\n"},
  };
  for (const IncludeCase& c : cases) {
    const std::vector<LayerViolation> violations = Scan(c);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(violations.empty()) << c.file << ": " << violations.front().include;
  }
}

TEST(LayerScanTest, CatchesAnIncludeAcrossTheLayers) {
  const IncludeCase cases[] = {
      {"core/paging.cpp", "core", "#include <windows.h>\n"},
      {"core/page_renderer.h", "core", "#include <WinUser.h>\n"},
      {"core/selection_mapping.cpp", "core", "#include <richedit.h>\n"},
      {"core/paging.cpp", "core", "#include \"framework/events.h\"\n"},
      {"core/paging.cpp", "core", "#include \"shell/show_file.h\"\n"},
      {"base/file.h", "base", "#include <windows.h>\n"},
      {"base/file_posix.cpp", "base", "#include <shellapi.h>\n"},
      {"base/file.h", "base", "#include \"core/viewer_state.h\"\n"},
      {"base/command_line.cpp", "base", "#include \"framework/dialogs.h\"\n"},
      {"framework/window.cpp", "framework", "#include \"core/viewer_state.h\"\n"},
      {"framework/window.cpp", "framework", "#include \"shell/shell_state.h\"\n"},
  };
  for (const IncludeCase& c : cases) {
    const std::vector<LayerViolation> violations = Scan(c);
    // Must be an ASSERT, since the lines below read violations[0]. It also ends the test at the
    // first miss, leaving later cases unrun.
    ASSERT_EQ(violations.size(), 1u) << "not caught in " << c.file << ": " << c.text;
    EXPECT_EQ(violations[0].line, 1);
    EXPECT_EQ(violations[0].file, c.file);
  }
}

TEST(LayerScanTest, TheTreeKeepsToItsLayers) {
  const LayerScan scan = ScanLayers(ORVANE_SOURCE_ROOT);
  for (const LayerViolation& v : scan.violations) {
    // ADD_FAILURE does not stop the test, so one run lists every violation in the tree.
    ADD_FAILURE() << v.file << ":" << v.line << ": includes " << v.include;
  }
  // A scan that found no files or read no includes would pass the loop above.
  EXPECT_GE(scan.files, 40);
  // Checked apart from the files, because files read as empty text would still be counted there.
  EXPECT_GE(scan.includes, 100);
}

}  // namespace
