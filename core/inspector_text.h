#pragma once

#include <cstdint>
#include <string>

// STAND-IN until the Inspector's text lands on main; never to be landed.
struct InspectedBytes {
  std::int64_t first = 0;
  std::int64_t length = 0;
  std::uint8_t bytes[8] = {};
  int available = 0;
};
std::string InspectorText(const InspectedBytes& inspected);
std::string InspectorTextWithoutFile();
