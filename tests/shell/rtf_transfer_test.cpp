// What each pane's Rich Edit control is handed when a page goes in: exactly the bytes of the
// page's RTF document, each pane once, on a load and on every page step. Rich Edit controls differ
// in what they make of a document that is cut short, so what they show cannot tell.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "shell/page_display.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"

namespace {

// One pane's EM_STREAMIN messages while a HandedOver lives: the bytes the control read through the
// program's callback, one string per message.
struct PaneStreams {
  WNDPROC procedure = nullptr;
  EDITSTREAM* program = nullptr;  // the program's stream of the message being read
  std::vector<std::string> documents;
};
PaneStreams hexStreams;
PaneStreams charStreams;

PaneStreams& StreamsOf(HWND pane) { return pane == HexPane ? hexStreams : charStreams; }

// Reads through the program's callback and notes what it delivered.
DWORD CALLBACK NotingCallback(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* delivered) {
  auto& streams = *reinterpret_cast<PaneStreams*>(cookie);
  const DWORD result =
      streams.program->pfnCallback(streams.program->dwCookie, buffer, wanted, delivered);
  if (delivered != nullptr && *delivered > 0) {
    streams.documents.back().append(reinterpret_cast<const char*>(buffer),
                                    static_cast<std::size_t>(*delivered));
  }
  return result;
}

// Stands between a pane and its procedure: the control reads the program's stream through
// NotingCallback.
LRESULT CALLBACK NotingPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
  PaneStreams& streams = StreamsOf(pane);
  if (message != EM_STREAMIN || lParam == 0) {
    return CallWindowProcA(streams.procedure, pane, message, wParam, lParam);
  }
  auto* program = reinterpret_cast<EDITSTREAM*>(lParam);
  EDITSTREAM noting = *program;
  noting.dwCookie = reinterpret_cast<DWORD_PTR>(&streams);
  noting.pfnCallback = NotingCallback;
  streams.program = program;
  streams.documents.emplace_back();
  const LRESULT result =
      CallWindowProcA(streams.procedure, pane, message, wParam, reinterpret_cast<LPARAM>(&noting));
  program->dwError = noting.dwError;
  streams.program = nullptr;
  return result;
}

// Notes what both panes are handed while it lives.
class HandedOver {
 public:
  HandedOver() {
    for (HWND pane : {HexPane, CharPane}) {
      StreamsOf(pane) = PaneStreams{};
      StreamsOf(pane).procedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NotingPaneProc)));
    }
  }
  ~HandedOver() {
    for (HWND pane : {HexPane, CharPane}) {
      SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StreamsOf(pane).procedure));
    }
  }
  HandedOver(const HandedOver&) = delete;
  HandedOver& operator=(const HandedOver&) = delete;
};

// "" when `handed` is one stream of exactly `document`'s bytes, else where the two part.
std::string HandedAgainstDocument(const std::vector<std::string>& handed,
                                  const std::string& document) {
  if (handed.size() != 1) return std::to_string(handed.size()) + " streams";
  const std::string& bytes = handed[0];
  if (bytes == document) return "";
  std::size_t same = 0;
  while (same < bytes.size() && same < document.size() && bytes[same] == document[same]) ++same;
  return std::to_string(bytes.size()) + " bytes handed, " + std::to_string(document.size()) +
         " in the document, the first " + std::to_string(same) + " alike; handed from there: \"" +
         bytes.substr(same, 40) + "\", the document: \"" + document.substr(same, 40) + "\"";
}

class RtfTransferTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override { ResetShell(); }

  TempDir dir_;
};

TEST_F(RtfTransferTest, EachPaneIsHandedExactlyItsDocumentOfThePageOnEveryLoadAndStep) {
  // Five pages, the last of them short.
  constexpr testpage::PagedFile PAGES = testpage::FIVE_PAGES;
  const std::string file =
      dir_.Write("pages.bin", PatternBytes(static_cast<std::size_t>(PAGES.length)));
  const struct {
    const char* what;
    std::function<int()> show;
    std::int64_t page;
  } steps[] = {
      {"the load", [&] { return LoadFile(file); }, 0},
      {"Forward to page 1", [] { return ShowPage(+1); }, 1},
      {"Forward to page 2", [] { return ShowPage(+1); }, 2},
      {"Forward to page 3", [] { return ShowPage(+1); }, 3},
      {"Forward to the short last page", [] { return ShowPage(+1); }, PAGES.lastPage},
      {"Forward, round to page 0", [] { return ShowPage(+1); }, 0},
      {"Back to the short last page", [] { return ShowPage(-1); }, PAGES.lastPage},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    std::vector<std::string> hex;
    std::vector<std::string> chars;
    {
      const HandedOver handed;
      ASSERT_EQ(step.show(), 1);
      ASSERT_EQ(viewerState.currentPage, step.page);
      hex = hexStreams.documents;
      chars = charStreams.documents;
    }
    const std::optional<PageBuffer> page = ReadPage(viewerState);
    ASSERT_TRUE(page.has_value());
    const PageDocument document =
        RenderPage(*page, viewerState.currentPage, viewerState.fileLength, viewerState.paneColors);
    EXPECT_EQ(HandedAgainstDocument(hex, document.hexRtf), "") << "HexPane";
    EXPECT_EQ(HandedAgainstDocument(chars, document.charRtf), "") << "CharPane";
  }
}

}  // namespace
