#pragma once

#include <cstdint>
#include <string>

// The text PositionLabel should show, written here from the label's documented form rather than
// taken from the product's own formatting, so that a test still checks it: "Page: ", the page,
// "/", the last page, one TAB, "Position: ", the position, each number in signed decimal.
std::string ExpectedReadout(std::int64_t page, std::int64_t lastPage, std::int64_t position);

// The label's text when the window is made and after New: every number 0.
std::string StartUpReadout();
