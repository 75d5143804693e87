// Pages through a whole file the way the viewer does: StepPage, then ReadPage (one open, one
// positioned read and close), then RenderPage, for every page from 0 to lastPage.
//
//   paging_bench FILE            renders every page; prints the pages and bytes it went through
//   paging_bench FILE --hex OUT  the same, and writes the hex digits of every hexRtf cell to OUT,
//                                in file order, as one line (the form of `xxd -p | tr -d '\n'`)
//   paging_bench FILE --read-only  StepPage and ReadPage only, to tell the file's share of the time
//                                from the renderer's
//
// It does not time itself: tools/bench times the process beside xxd on the same file.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "core/viewer_state.h"

namespace {

// Appends the two digits of every "\cfN HH " cell of a hex document to `out`.
void AppendCellDigits(std::string_view hexRtf, std::string& out) {
  std::size_t at = hexRtf.find("\\fs20");
  while ((at = hexRtf.find("\\cf", at)) != std::string_view::npos) {
    if (at + 7 > hexRtf.size()) break;
    out.append(hexRtf.substr(at + 5, 2));
    at += 8;
  }
}

void AppendLowerCase(std::string& digits) {
  for (char& c : digits) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool readOnly = argc == 3 && std::strcmp(argv[2], "--read-only") == 0;
  if (argc != 2 && !readOnly && !(argc == 4 && std::strcmp(argv[2], "--hex") == 0)) {
    std::fprintf(stderr, "usage: paging_bench FILE [--hex OUT | --read-only]\n");
    return 2;
  }
  std::FILE* hexOut = nullptr;
  if (argc == 4) {
    hexOut = std::fopen(argv[3], "wb");
    if (hexOut == nullptr) {
      std::perror(argv[3]);
      return 1;
    }
  }

  ViewerState state;
  state.paneColors[0] = PANE_COLORS[0];
  state.paneColors[1] = PANE_COLORS[1];
  if (!OpenDocument(state, argv[1])) {
    std::fprintf(stderr, "paging_bench: cannot open %s\n", argv[1]);
    return 1;
  }

  // The documents' sizes are summed so that no page's work can be left out by the optimiser.
  std::uint64_t documentBytes = 0;
  std::uint64_t pages = 0;
  std::string digits;
  for (std::int64_t page = 0; page <= state.lastPage; ++page) {
    StepPage(state, page == 0 ? 0 : 1);
    const std::optional<PageBuffer> buffer = ReadPage(state);
    if (!buffer) {
      std::fprintf(stderr, "paging_bench: page %lld could not be read\n",
                   static_cast<long long>(state.currentPage));
      return 1;
    }
    ++pages;
    if (readOnly) {
      documentBytes += buffer->bytes[0];
      continue;
    }
    const PageDocument document =
        RenderPage(*buffer, state.currentPage, state.fileLength, state.paneColors);
    documentBytes += document.hexRtf.size() + document.charRtf.size();
    if (hexOut != nullptr && state.currentPage * PAGE_SIZE < state.fileLength) {
      digits.clear();
      AppendCellDigits(document.hexRtf, digits);
      AppendLowerCase(digits);
      std::fwrite(digits.data(), 1, digits.size(), hexOut);
    }
  }
  if (hexOut != nullptr) {
    std::fputc('\n', hexOut);
    std::fclose(hexOut);
  }
  std::printf("pages %llu bytes %lld documents %llu\n", static_cast<unsigned long long>(pages),
              static_cast<long long>(state.fileLength),
              static_cast<unsigned long long>(documentBytes));
  return 0;
}
