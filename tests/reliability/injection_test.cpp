// Files whose bytes are RTF control text: the panes show exactly those bytes, never what the text
// would mean to the rich text control (no object, no field, no picture, no extra paragraph).
#include <windows.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <string>

#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/reliability/hostile_files.h"
#include "tests/reliability/reliability_fixture.h"
#include "tests/reliability/viewer_driver.h"
#include "tests/shell/shell_environment.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A literal with every byte it holds, zeros inside it included.
template <std::size_t N>
std::string Literal(const char (&text)[N]) {
  return std::string(text, N - 1);
}

struct Payload {
  const char* what;
  std::string text;
};

const Payload PAYLOADS[] = {
    {"a document of its own with object, binary data and a field",
     R"({\rtf1 \object \bin \field {\*\x} }\\par)"},
    {"a paragraph end and a closing brace that would end the pane's document",
     R"(}\par}\par\pard\plain }}})"},
    {"braces and backslashes only", R"({{{{\\\\}}}}\{\}\\\'\)"},
    {"hex escapes, Unicode and a font change", R"(\'41\'e9\u9731?\f1\fs200\b\i\ul X)"},
    {"a picture and a hyperlink field",
     R"({\pict\wmetafile8\picw10\pich10 0100090000} {\field{\*\fldinst HYPERLINK "x"}{\fldrslt y}})"},
    {"binary run with its own length",
     Literal("\\bin5 \x01\x00\x7F\x04\x05\\bin4294967295 \\bin-1 ")},
    {"paragraph marks as bytes", Literal("\\par\r\n\\line\n\\tab\t\\page\f\\sect\r\v")},
    {"control text over two pages",
     [] {
       std::string text;
       while (text.size() < 1000) text += R"({\rtf1\ansi{\object\objemb{\*\objdata 0105}}\par}\\)";
       return text;
     }()},
};

using InjectionTest = ReliabilityTest;

TEST_F(InjectionTest, RtfControlTextShowsAsItsOwnBytesInBothPanes) {
  int index = 0;
  for (const Payload& payload : PAYLOADS) {
    SCOPED_TRACE(payload.what);
    NoteActivity(payload.what);
    const FileContent content = FileContent::Of(Bytes(payload.text));
    const std::string path =
        WriteContent(dir_, "payload-" + std::to_string(index++) + ".rtf", content);
    PostDrop({path});
    RunPendingEvents();
    ASSERT_EQ(viewerState.loadedPath, path);
    // Every page, Forward round to page 0 again.
    for (std::int64_t page = 0; page <= viewerState.lastPage; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      if (page > 0) {
        PostCommand(CMD_FORWARD);
        RunPendingEvents();
      }
      const PageView view = ExpectedPageView(content, content.length, page);
      const Screen screen = LookAtScreen();
      EXPECT_EQ(screen.hexText, view.hexText);
      EXPECT_EQ(screen.charText, view.charText);
      EXPECT_EQ(screen.rows, view.rows);
      // No paragraph more or less than the page has lines, in either pane.
      const auto lines = static_cast<LRESULT>(view.rows.size());
      EXPECT_EQ(SendMessageA(HexPane, EM_GETLINECOUNT, 0, 0), lines);
      EXPECT_EQ(SendMessageA(CharPane, EM_GETLINECOUNT, 0, 0), lines);
    }
  }
}

}  // namespace
