// The Inspector's lines, made from the bytes at the selection's first byte.
#include "core/inspector_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/ansi_character.h"

namespace {

constexpr char LINE_END[] = "\r\n";
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// The pieces one after another. (Appending, rather than adding strings, also keeps GCC 12 from
// warning of overlapping copies that cannot happen.)
template <typename... Pieces>
std::string Joined(const Pieces&... pieces) {
  std::string text;
  (text.append(std::string_view(pieces)), ...);
  return text;
}

template <typename Integer>
std::string Decimal(Integer number) {
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof(digits), number).ptr);
}

// Upper-case hexadecimal with at least `width` digits.
std::string Hex(std::uint64_t number, int width) {
  std::string digits;
  do {
    digits.insert(digits.begin(), HEX_DIGITS[number % 16]);
    number /= 16;
  } while (number != 0);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string Offset(std::int64_t offset) {
  return Joined("0x", Hex(static_cast<std::uint64_t>(offset), 1), " (", Decimal(offset), ")");
}

// Short enough to be no wider than the other lines: the Inspector is as wide as its widest line.
std::string TooFewBytes(int needed, const InspectedBytes& inspected) {
  const char* const unit = needed == 1 ? " byte, " : " bytes, ";
  if (inspected.restUnreadable) {
    return Joined("needs ", Decimal(std::int64_t{needed}), unit, "rest unreadable");
  }
  return Joined("needs ", Decimal(std::int64_t{needed}), unit,
                Decimal(std::int64_t{inspected.available}), " left in the file");
}

// The first `width` bytes as an unsigned number, the first byte the lowest or the highest.
std::uint64_t Unsigned(const InspectedBytes& inspected, int width, bool littleEndian) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    const std::uint64_t byte = inspected.bytes[littleEndian ? width - 1 - i : i];
    value = value << 8 | byte;
  }
  return value;
}

std::int64_t Signed(std::uint64_t value, int width) {
  const int unused = 64 - 8 * width;
  return static_cast<std::int64_t>(value << unused) >> unused;
}

// The shortest digits that read back as `value`, written as most languages print a float: plain
// from 0.0001 up to 10^16, with ".0" on a whole number, and with an exponent of at least two
// digits otherwise ("1e+16", "5e-324").
template <typename Float>
std::string FloatText(Float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char shortest[48];
  const char* end =
      std::to_chars(shortest, shortest + sizeof(shortest), value, std::chars_format::scientific)
          .ptr;
  const std::string_view scientific(shortest, static_cast<std::size_t>(end - shortest));
  const std::size_t e = scientific.find('e');
  std::string text;
  std::string digits;
  for (char c : scientific.substr(0, e)) {
    if (c == '-') text.push_back('-');
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  int exponent = 0;
  const std::string_view exponentText = scientific.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  const std::string_view shown(digits);
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(shown.size());
  if (point > -4 && point <= 16) {
    if (point <= 0) {
      text.append("0.").append(static_cast<std::size_t>(-point), '0').append(shown);
    } else if (point >= count) {
      text.append(shown).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else {
      text.append(shown.substr(0, point)).append(".").append(shown.substr(point));
    }
    return text;
  }
  text.append(shown.substr(0, 1));
  if (count > 1) text.append(".").append(shown.substr(1));
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text.append(exponent < 0 ? "e-" : "e+").append(magnitude < 10 ? "0" : "");
  return text.append(Decimal(std::int64_t{magnitude}));
}

std::string Binary(std::uint8_t byte) {
  std::string bits;
  for (int bit = 7; bit >= 0; --bit) bits += (byte >> bit & 1) ? '1' : '0';
  return bits;
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back: eras of 400
// years, each 146097 days, with the year taken to start on 1 March so that a leap day is its last.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// "YYYY-MM-DDTHH:MM:SS" and, where `ticks` (tenths of a microsecond) are not 0, their seven
// digits, then "Z"; `seconds` counts from 1970-01-01T00:00:00Z. Every date shown has a year of
// four digits (1601 to 9999).
std::string UtcDate(std::int64_t seconds, std::uint32_t ticks) {
  const std::int64_t days =
      (seconds >= 0 ? seconds : seconds - (SECONDS_PER_DAY - 1)) / SECONDS_PER_DAY;
  const std::int64_t inDay = seconds - days * SECONDS_PER_DAY;
  const CivilDate date = CivilFromDays(days);
  const auto twoDigits = [](std::int64_t number) {
    return Joined(number < 10 ? "0" : "", Decimal(number));
  };
  std::string text =
      Joined(Decimal(date.year), "-", twoDigits(date.month), "-", twoDigits(date.day), "T",
             twoDigits(inDay / 3600), ":", twoDigits(inDay / 60 % 60), ":", twoDigits(inDay % 60));
  if (ticks != 0) {
    const std::string fraction = Decimal(std::uint64_t{ticks});
    text.append(".").append(7 - fraction.size(), '0').append(fraction);
  }
  return text.append("Z");
}

// A 32-bit Unix time is read unsigned, as the time stamps of file formats keep it (an executable's
// header, gzip): every value is a date, 1970-01-01T00:00:00Z to 2106-02-07T06:28:15Z.
std::string UnixTimeText(const InspectedBytes& inspected) {
  if (inspected.available < 4) return TooFewBytes(4, inspected);
  return UtcDate(static_cast<std::int64_t>(Unsigned(inspected, 4, true)), 0);
}

constexpr std::uint64_t TICKS_PER_SECOND = 10000000;
// FILETIME counts tenths of a microsecond from 1601-01-01T00:00:00Z. Dates are shown up to the
// end of year 9999, the last that ISO 8601 writes in four digits and that the date types of most
// languages hold; the larger values, which Windows itself turns into dates only up to year 30828,
// are no time a program writes.
std::string FileTimeText(const InspectedBytes& inspected) {
  if (inspected.available < 8) return TooFewBytes(8, inspected);
  const std::uint64_t value = Unsigned(inspected, 8, true);
  const std::int64_t epoch = DaysFromCivil(1601, 1, 1) * SECONDS_PER_DAY;
  const std::int64_t end = DaysFromCivil(10000, 1, 1) * SECONDS_PER_DAY;
  const std::uint64_t last = static_cast<std::uint64_t>(end - epoch) * TICKS_PER_SECOND - 1;
  if (value > last) return "after year 9999, not shown";
  return UtcDate(epoch + static_cast<std::int64_t>(value / TICKS_PER_SECOND),
                 static_cast<std::uint32_t>(value % TICKS_PER_SECOND));
}

std::string CodePoint(std::uint32_t value) { return Joined("U+", Hex(value, 4)); }

// "U+XXXX", and the character itself where the ANSI code page has it and it is no control
// character, which an edit control would not show as itself (a line end would break the line).
std::string CharacterText(std::uint32_t value, int bytes) {
  std::string text = CodePoint(value);
  const bool control = value < 0x20 || (value >= 0x7F && value <= 0x9F);
  if (!control) {
    if (const std::optional<std::string> ansi = AnsiCharacter(value))
      text.append(" ").append(*ansi);
  }
  return text.append(" (")
      .append(Decimal(std::int64_t{bytes}))
      .append(bytes == 1 ? " byte)" : " bytes)");
}

template <typename... Pieces>
std::string NotValid(const Pieces&... why) {
  return Joined("not valid: ", why...);
}

std::string Utf8Text(const InspectedBytes& inspected) {
  if (inspected.available < 1) return TooFewBytes(1, inspected);
  const std::uint8_t lead = inspected.bytes[0];
  if (lead < 0x80) return CharacterText(lead, 1);
  if (lead < 0xC0) return NotValid(Hex(lead, 2), " is a continuation byte");
  if (lead >= 0xF8) return NotValid(Hex(lead, 2), " starts no sequence");
  const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::uint32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (i >= inspected.available) return TooFewBytes(length, inspected);
    const std::uint8_t byte = inspected.bytes[i];
    if ((byte & 0xC0) != 0x80) {
      return NotValid("truncated at byte ", Decimal(std::int64_t{i + 1}), " (", Hex(byte, 2), ")");
    }
    value = value << 6 | (byte & 0x3F);
  }
  constexpr std::uint32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < SMALLEST_OF_LENGTH[length]) {
    return NotValid("overlong form of ", CodePoint(value));
  }
  if (value >= 0xD800 && value <= 0xDFFF) return NotValid("the surrogate ", CodePoint(value));
  if (value > 0x10FFFF) return NotValid(CodePoint(value), " is above U+10FFFF");
  return CharacterText(value, length);
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string Utf16Text(const InspectedBytes& inspected) {
  if (inspected.available < 2) return TooFewBytes(2, inspected);
  const auto unit = static_cast<std::uint32_t>(Unsigned(inspected, 2, true));
  if (IsLowSurrogate(unit)) return NotValid("lone low surrogate ", Hex(unit, 4));
  if (!IsHighSurrogate(unit)) return CharacterText(unit, 2);
  if (inspected.available < 4) return TooFewBytes(4, inspected);
  const std::uint32_t next = inspected.bytes[2] | std::uint32_t{inspected.bytes[3]} << 8;
  if (!IsLowSurrogate(next)) return NotValid("lone high surrogate ", Hex(unit, 4));
  return CharacterText(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), 4);
}

}  // namespace

std::string InspectorText(const InspectedBytes& given) {
  InspectedBytes inspected = given;
  // No value reads more than 8 bytes, so only a count below 0 needs taking in hand.
  if (inspected.available < 0) inspected.available = 0;
  std::string text;
  const auto line = [&text](const char* label, const std::string& value) {
    text += label;
    text += ": ";
    text += value;
    text += LINE_END;
  };
  line("First byte", Offset(inspected.first));
  // No file reaches 2^63 bytes; for a record that says otherwise the sum wraps rather than
  // overflows.
  const auto last = static_cast<std::int64_t>(static_cast<std::uint64_t>(inspected.first) +
                                              static_cast<std::uint64_t>(inspected.length) - 1);
  line("Last byte", inspected.length > 0 ? Offset(last) : "none, no selection");
  line("Length", Offset(inspected.length));

  const auto integer = [&](const char* label, int width, bool isSigned, bool littleEndian) {
    if (inspected.available < width) return line(label, TooFewBytes(width, inspected));
    const std::uint64_t value = Unsigned(inspected, width, littleEndian);
    line(label, isSigned ? Decimal(Signed(value, width)) : Decimal(value));
  };
  integer("Int8", 1, true, true);
  integer("UInt8", 1, false, true);
  line("Binary", inspected.available < 1 ? TooFewBytes(1, inspected) : Binary(inspected.bytes[0]));
  const struct {
    const char* signedLe;
    const char* signedBe;
    const char* unsignedLe;
    const char* unsignedBe;
    int width;
  } widths[] = {
      {"Int16 LE", "Int16 BE", "UInt16 LE", "UInt16 BE", 2},
      {"Int32 LE", "Int32 BE", "UInt32 LE", "UInt32 BE", 4},
      {"Int64 LE", "Int64 BE", "UInt64 LE", "UInt64 BE", 8},
  };
  for (const auto& w : widths) {
    integer(w.signedLe, w.width, true, true);
    integer(w.signedBe, w.width, true, false);
    integer(w.unsignedLe, w.width, false, true);
    integer(w.unsignedBe, w.width, false, false);
  }

  const auto float32 = [&](const char* label, bool littleEndian) {
    if (inspected.available < 4) return line(label, TooFewBytes(4, inspected));
    const auto bits = static_cast<std::uint32_t>(Unsigned(inspected, 4, littleEndian));
    line(label, FloatText(std::bit_cast<float>(bits)));
  };
  const auto float64 = [&](const char* label, bool littleEndian) {
    if (inspected.available < 8) return line(label, TooFewBytes(8, inspected));
    line(label, FloatText(std::bit_cast<double>(Unsigned(inspected, 8, littleEndian))));
  };
  float32("Float32 LE", true);
  float32("Float32 BE", false);
  float64("Float64 LE", true);
  float64("Float64 BE", false);

  line("Unix time (UInt32 LE)", UnixTimeText(inspected));
  line("FILETIME (UInt64 LE)", FileTimeText(inspected));
  line("UTF-8", Utf8Text(inspected));
  line("UTF-16 LE", Utf16Text(inspected));
  return text;
}

std::string InspectorTextWithoutFile() { return std::string("No file is shown.") + LINE_END; }
