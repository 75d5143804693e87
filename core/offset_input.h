#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the user types into Go to, read as an offset in the document: hexadecimal with a "0x"
// prefix or an "h" suffix (either case), decimal otherwise, spaces and tabs around it ignored.

// Why a text gives no offset to go to.
enum class OffsetProblem {
  NONE,
  NOT_A_NUMBER,  // empty, or anything but the digits of one of the forms
  NEGATIVE,      // a number of one of the forms with a minus sign before it
  TOO_LARGE,     // more than 64 bits
  PAST_END,      // at or past the end of the document (every offset of an empty one)
};

struct OffsetInput {
  std::int64_t offset = 0;  // meaningful only without a problem
  OffsetProblem problem = OffsetProblem::NONE;
};

// The offset `text` names in a document of `fileLength` bytes, or the problem with it.
OffsetInput ParseOffset(std::string_view text, std::int64_t fileLength);

// One line that tells the user what is wrong; for PAST_END it names the document's last offset.
// "" for NONE.
std::string OffsetProblemText(OffsetProblem problem, std::int64_t fileLength);
