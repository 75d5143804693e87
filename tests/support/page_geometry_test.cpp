// The scripts' page against the C++ tests' page: tests/support/page_geometry.sh reads its two
// numbers from page_geometry.h, and every number it works out from them must be the one the header
// works out, so that the scripts and the C++ tests check one page. Host build: it runs bash.
#include "tests/support/page_geometry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// The real script and header are read from here. The second test changes only a copy in a
// temporary folder, so the source tree stays as it is.
const std::filesystem::path SUPPORT = std::filesystem::path(ORVANE_SOURCE_ROOT) / "tests/support";

// The status is what pclose gives, a wait status and not the bare exit code: an exit with 1 reads
// as 256 on Linux, while 0 still means a clean exit. It stays -1 when the shell could not be
// started.
struct ScriptRun {
  int status = -1;
  std::string output;  // standard output and error
};

// Sources `supportDir`/page_geometry.sh in bash, then runs `commands`.
ScriptRun SourceAndRun(const std::filesystem::path& supportDir, const std::string& commands) {
  // Declared first so that it outlives the run: bash reads run.sh from this directory until pclose
  // returns.
  TempDir dir;
  // The last echo serves as a marker that nothing ended the script early. It also makes the exit
  // status 0 whenever it is reached, so a command that fails without ending the script shows only
  // in the output.
  const std::string script = dir.WriteText(
      "run.sh", ". \"$1/page_geometry.sh\"\n" + commands + "\necho sourced and ran\n");
  const std::string command = "bash '" + script + "' '" + supportDir.string() + "' 2>&1";
  ScriptRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "popen failed for " << command;
    return run;
  }
  char chunk[512];
  // Reads until the script closes its output. Calling pclose sooner would cut off a script that is
  // still writing.
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    run.output.append(chunk, got);
  }
  run.status = pclose(pipe);
  return run;
}

// The NAME=VALUE lines of a run's output.
std::map<std::string, std::string> Values(const std::string& output) {
  std::map<std::string, std::string> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign, so a value may hold more of them. Lines without one, such
    // as the closing marker, are passed over, and a repeated name keeps its last value.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

TEST(PageGeometryScriptTest, WorksOutEveryNumberAsTheHeaderDoes) {
  // Bash's ${!name} gives the value of the variable whose name is in `name`, so one loop prints
  // them all as NAME=VALUE. The wide label's offset is 2^40 - 16, FFFFFFFFF0 in hex, which
  // arithmetic held to 32 bits could not carry.
  const ScriptRun run = SourceAndRun(
      SUPPORT,
      "for name in BYTES_PER_LINE LINES_PER_PAGE PAGE_SIZE LAST_LINE HEX_LINE_POSITIONS \\\n"
      "    CHAR_LINE_POSITIONS FIVE_PAGES_LENGTH FIVE_PAGES_LINES FIVE_PAGES_LAST_PAGE \\\n"
      "    FIVE_PAGES_LAST_PAGE_ROWS; do echo \"$name=${!name}\"; done\n"
      "echo \"byte_offset_page=$(byte_offset 3)\"\n"
      "echo \"byte_offset_line=$(byte_offset 3 2)\"\n"
      "echo \"byte_offset_column=$(byte_offset 3 2 5)\"\n"
      "echo \"offset_label=$(offset_label $(byte_offset 4 \"$LAST_LINE\"))\"\n"
      "echo \"offset_label_wide=$(offset_label 1099511627760)\"");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("sourced and ran"), std::string::npos) << run.output;
  const std::map<std::string, std::string> values = Values(run.output);
  using namespace testpage;
  // Expected values are text and are compared as text, so a stray space or a leading zero in the
  // script's answer fails too.
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"BYTES_PER_LINE", std::to_string(BYTES_PER_LINE)},
      {"LINES_PER_PAGE", std::to_string(LINES_PER_PAGE)},
      {"PAGE_SIZE", std::to_string(PAGE_SIZE)},
      {"LAST_LINE", std::to_string(LAST_LINE)},
      {"HEX_LINE_POSITIONS", std::to_string(HEX_LINE_POSITIONS)},
      {"CHAR_LINE_POSITIONS", std::to_string(CHAR_LINE_POSITIONS)},
      {"FIVE_PAGES_LENGTH", std::to_string(FIVE_PAGES.length)},
      {"FIVE_PAGES_LINES", std::to_string(FIVE_PAGES.lines)},
      {"FIVE_PAGES_LAST_PAGE", std::to_string(FIVE_PAGES.lastPage)},
      {"FIVE_PAGES_LAST_PAGE_ROWS", std::to_string(FIVE_PAGES.lastPageRows)},
      {"byte_offset_page", std::to_string(ByteOffset(3))},
      {"byte_offset_line", std::to_string(ByteOffset(3, 2))},
      {"byte_offset_column", std::to_string(ByteOffset(3, 2, 5))},
      {"offset_label", OffsetLabel(ByteOffset(4, LAST_LINE))},
      {"offset_label_wide", OffsetLabel(1099511627760)},
  };
  for (const auto& c : cases) {
    // A missing name stops the test with the whole output shown, since `found` could not be read.
    // A wrong value lets the remaining names be checked.
    const auto found = values.find(c.name);
    ASSERT_NE(found, values.end()) << c.name << " missing from:\n" << run.output;
    EXPECT_EQ(found->second, c.expected) << c.name;
  }
}

// A header whose statement of a number the script cannot read ends the script that sources it:
// a page of no size must not reach a test's checks.
TEST(PageGeometryScriptTest, AHeaderItCannotReadEndsTheSourcingScript) {
  // If the header cannot be opened, the text stays empty and the search for the statement below
  // fails the test.
  std::ifstream headerFile(SUPPORT / "page_geometry.h");
  std::stringstream read;
  read << headerFile.rdbuf();
  const std::string header = read.str();
  // Each replacement keeps the number itself and spoils only the way it is stated: one puts a
  // factor before it, the other changes the name the script looks for.
  const struct {
    const char* what;
    const char* statement;
    const char* replacement;
  } cases[] = {
      {"the line's width written as a product",
       "constexpr int BYTES_PER_LINE = ", "constexpr int BYTES_PER_LINE = 2 * "},
      {"the line count under another name",
       "constexpr int LINES_PER_PAGE = ", "constexpr int LINES_ON_A_PAGE = "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t at = header.find(c.statement);
    // Without this a reworded header would go unchanged into the run, and the case would no longer
    // test a statement that cannot be read.
    ASSERT_NE(at, std::string::npos);
    std::string changed = header;
    changed.replace(at, std::string(c.statement).size(), c.replacement);
    TempDir dir;
    dir.WriteText("page_geometry.h", changed);
    // The script goes beside the changed header, and the run sources this copy and not the one in
    // the source tree.
    std::filesystem::copy_file(SUPPORT / "page_geometry.sh", dir.File("page_geometry.sh"));
    const ScriptRun run = SourceAndRun(dir.Path(), "echo \"PAGE_SIZE=$PAGE_SIZE\"");
    // The three checks belong together: the script failed, it ended before its last line, and it
    // did so with its own message and not through some other error.
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("sourced and ran"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("page_geometry.h does not state"), std::string::npos) << run.output;
  }
}

}  // namespace
