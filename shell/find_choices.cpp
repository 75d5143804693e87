// The Find dialog's choices turned into the search's terms.
#include "shell/find_choices.h"

Pattern PatternOf(const FindChoices& choices) {
  return choices.hex ? HexPattern(choices.text)
                     : TextPattern(choices.text, choices.encoding, choices.matchCase);
}
