#pragma once

#include <cstdint>
#include <string>

// The readout PositionLabel shows: the page and the position of the selection's end.

// "Page: <currentPage>/<lastPage>\tPosition: <position>"
std::string PositionText(std::int64_t currentPage, std::int64_t lastPage, std::int64_t position);

// The same text in a buffer of its own, zero-terminated, made without allocating: for the places
// that must still write it when memory has run out. Every such text fits.
struct PositionTextChars {
  char text[80];
};
PositionTextChars PositionTextInPlace(std::int64_t currentPage, std::int64_t lastPage,
                                      std::int64_t position);

// The readout while no file is shown (when the window is made and after New): the text for
// nothing selected, page 0 of 0 at position 0.
PositionTextChars PositionTextWithoutFile();
