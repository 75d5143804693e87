#pragma once

#include <string>

#include "core/find_pattern.h"

// What the user asked Find to look for: the text as typed, the two check boxes and the encoding.
struct FindChoices {
  std::wstring text;
  bool hex = false;        // the text is hex bytes
  bool matchCase = false;  // letters of the text match only their own case
  TextEncoding encoding = TextEncoding::WINDOWS_1252;  // how a text is written in the file
};

// The bytes the choices look for and which bytes match them, or why they cannot be looked for.
Pattern PatternOf(const FindChoices& choices);
