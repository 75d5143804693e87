// Feeds the Inspector's text any record: any offsets and length, any 8 bytes, any count of the
// bytes the file holds. Checks that every text is whole lines, each ending in "\r\n", one for each
// value, and that no value depends on a byte past those the file holds: the text is the same
// whatever those bytes are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/inspector_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The offsets and their length, 8- to 64-bit integers of each order, floats, the byte in binary,
// two dates and two characters.
constexpr std::size_t LINES = 26;

void CheckLines(const std::string& text) {
  std::size_t lines = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    FuzzCheck(end != std::string::npos, "the text ends inside a line");
    const std::string line = text.substr(begin, end - begin);
    FuzzCheck(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
              "a line holds a CR, an LF or a zero");
    FuzzCheck(line.find(": ") != std::string::npos, "a line has no label");
    ++lines;
    begin = end + 2;
  }
  FuzzCheck(lines == LINES, "the text does not have a line for each value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  InspectedBytes inspected;
  inspected.first = static_cast<std::int64_t>(TakeUint64(input));
  inspected.length = static_cast<std::int64_t>(TakeUint64(input));
  inspected.available = static_cast<int>(TakeInRange(input, 10)) - 1;  // -1 to 9
  for (std::uint8_t& byte : inspected.bytes) byte = TakeByte(input);
  const std::string text = InspectorText(inspected);
  CheckLines(text);

  // The bytes past the file's end changed, and their count out of range taken as the nearest end.
  InspectedBytes otherEnd = inspected;
  const int held = inspected.available < 0 ? 0 : inspected.available;
  for (int i = held; i < 8; ++i) otherEnd.bytes[i] = static_cast<std::uint8_t>(~otherEnd.bytes[i]);
  FuzzCheck(InspectorText(otherEnd) == text, "a value read a byte past the file's end");
  return 0;
}
