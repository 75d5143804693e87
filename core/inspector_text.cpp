// STAND-IN until the Inspector's text lands on main; never to be landed.
#include "core/inspector_text.h"

#include <cstdio>

std::string InspectorText(const InspectedBytes& inspected) {
  char line[160];
  std::string text;
  std::snprintf(line, sizeof(line), "First byte: %llX (%lld)\r\n",
                static_cast<unsigned long long>(inspected.first),
                static_cast<long long>(inspected.first));
  text += line;
  std::snprintf(line, sizeof(line), "Length: %lld\r\n", static_cast<long long>(inspected.length));
  text += line;
  for (int width : {1, 2, 4, 8}) {
    if (inspected.available < width) {
      std::snprintf(line, sizeof(line), "%d-bit: needs %d bytes, the file has %d\r\n", width * 8,
                    width, inspected.available);
    } else {
      unsigned long long value = 0;
      for (int i = width - 1; i >= 0; --i) value = (value << 8) | inspected.bytes[i];
      std::snprintf(line, sizeof(line), "%d-bit unsigned LE: %llu\r\n", width * 8, value);
    }
    text += line;
  }
  return text;
}

std::string InspectorTextWithoutFile() { return "No file is shown.\r\n"; }
