#!/usr/bin/env python3
"""Writes inspector_text_cases.h: the Inspector's expected text for each case's bytes.

The values come from Python's own standard library (struct for the integers and floats, datetime
for the dates, the utf-8, utf-16-le and cp1252 codecs for the characters), not from the viewer's
code, so that the table checks it. To remake the table, from the repository's root:

    python3 tests/core/inspector_text_cases.py > tests/core/inspector_text_cases.h
"""

import codecs
import datetime
import math
import struct
import unicodedata

UTC = datetime.timezone.utc


def offset(value):
    return f"0x{value:X} ({value})"


class Unreadable(bytes):
    """Bytes the file gave before a read of the rest of it failed."""


def too_few(needed, data):
    rest = "rest unreadable" if isinstance(data, Unreadable) else f"{len(data)} left in the file"
    return f"needs {needed} {'byte' if needed == 1 else 'bytes'}, {rest}"


def laid_out(sign, digits, point):
    """Shortest digits laid out as Python's repr lays out a float: plain for a decimal point
    from 4 places left of the digits to 16 right of their start, else with an exponent."""
    if -4 < point <= 16:
        if point <= 0:
            return sign + "0." + "0" * -point + digits
        if point >= len(digits):
            return sign + digits + "0" * (point - len(digits)) + ".0"
        return sign + digits[:point] + "." + digits[point:]
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return f"{sign}{mantissa}e{point - 1:+03d}"


def digits_of(scientific):
    """'-1.25e+02' as ('-', '125', 3)."""
    mantissa, exponent = scientific.split("e")
    sign = "-" if mantissa.startswith("-") else ""
    return sign, mantissa.lstrip("-").replace(".", ""), int(exponent) + 1


def special(value):
    if math.isnan(value):
        return "NaN"
    if math.isinf(value):
        return "-Infinity" if value < 0 else "Infinity"
    return None


def float64_text(value):
    return special(value) or repr(value)


def float32_text(value):
    if special(value):
        return special(value)
    # The fewest significant digits that read back as the same float32.
    for precision in range(1, 10):
        scientific = f"{value:.{precision - 1}e}"
        try:
            if struct.unpack("<f", struct.pack("<f", float(scientific)))[0] == value:
                break
        except OverflowError:  # rounded up past the largest float32
            continue
    sign, digits, point = digits_of(scientific)
    digits = digits.rstrip("0") or "0"
    return laid_out(sign, digits, point)


def unix_time_text(data):
    if len(data) < 4:
        return too_few(4, data)
    (seconds,) = struct.unpack("<I", data[:4])
    date = datetime.datetime.fromtimestamp(seconds, UTC)
    return date.strftime("%Y-%m-%dT%H:%M:%SZ")


def file_time_text(data):
    if len(data) < 8:
        return too_few(8, data)
    (ticks,) = struct.unpack("<Q", data[:8])
    seconds, fraction = divmod(ticks, 10**7)
    try:
        date = datetime.datetime(1601, 1, 1, tzinfo=UTC) + datetime.timedelta(seconds=seconds)
    except OverflowError:
        return "after year 9999, not shown"
    text = date.strftime("%Y-%m-%dT%H:%M:%S")
    return text + (f".{fraction:07d}" if fraction else "") + "Z"


def character_text(character, length):
    text = f"U+{ord(character):04X}"
    if unicodedata.category(character) != "Cc":
        try:
            text += " " + character.encode("cp1252").decode("latin-1")
        except UnicodeEncodeError:
            pass
    return text + f" ({length} {'byte' if length == 1 else 'bytes'})"


def utf8_text(data):
    """The character the UTF-8 codec reads from the first byte on, or why it reads none."""
    for length in range(1, 5):
        try:
            decoded = codecs.decode(data[:length], "utf-8")
        except UnicodeDecodeError:
            continue
        if len(decoded) == 1:
            return character_text(decoded, length)
    reason = utf8_reason(data)
    assert reason.startswith("not valid") or reason.startswith("needs"), reason
    return reason


def utf8_reason(data):
    """Why the codec found no character: the first fault a reader meets going from the first
    byte on (its start, then each byte that should continue it, then the value they make)."""
    if not data:
        return too_few(1, data)
    lead = data[0]
    if 0x80 <= lead < 0xC0:
        return f"not valid: {lead:02X} is a continuation byte"
    if lead >= 0xF8:
        return f"not valid: {lead:02X} starts no sequence"
    length = 2 if lead < 0xE0 else 3 if lead < 0xF0 else 4
    value = lead & (0x7F >> length)
    for index in range(1, length):
        if index >= len(data):
            return too_few(length, data)
        byte = data[index]
        if byte & 0xC0 != 0x80:
            return f"not valid: truncated at byte {index + 1} ({byte:02X})"
        value = value << 6 | (byte & 0x3F)
    if value < {2: 0x80, 3: 0x800, 4: 0x10000}[length]:
        return f"not valid: overlong form of U+{value:04X}"
    if 0xD800 <= value <= 0xDFFF:
        return f"not valid: the surrogate U+{value:04X}"
    assert value > 0x10FFFF, value
    return f"not valid: U+{value:04X} is above U+10FFFF"


def utf16_text(data):
    """The character the UTF-16 LE codec reads from the first byte on, or its reason for none."""
    if len(data) < 2:
        return too_few(2, data)
    for length in (2, 4):
        try:
            decoded = codecs.decode(data[:length], "utf-16-le")
        except UnicodeDecodeError as error:
            first = data[0] | data[1] << 8
            if error.reason == "illegal encoding":
                return f"not valid: lone low surrogate {first:04X}"
            if error.reason == "unexpected end of data":
                if len(data) < 4:
                    return too_few(4, data)
                continue
            assert error.reason == "illegal UTF-16 surrogate", error.reason
            return f"not valid: lone high surrogate {first:04X}"
        if len(decoded) == 1:
            return character_text(decoded, length)
    raise AssertionError(data)


def integer_lines(data):
    lines = []
    for label, code in (("Int8", "b"), ("UInt8", "B")):
        lines.append((label, struct.unpack(code, data[:1])[0] if data else too_few(1, data)))
    lines.append(("Binary", f"{data[0]:08b}" if data else too_few(1, data)))
    for width, code in ((2, "h"), (4, "i"), (8, "q")):
        for signed in (True, False):
            for order, mark in (("LE", "<"), ("BE", ">")):
                label = f"{'' if signed else 'U'}Int{width * 8} {order}"
                if len(data) < width:
                    lines.append((label, too_few(width, data)))
                else:
                    form = mark + (code if signed else code.upper())
                    lines.append((label, struct.unpack(form, data[:width])[0]))
    return lines


def float_lines(data):
    lines = []
    for width, code, text in ((4, "f", float32_text), (8, "d", float64_text)):
        for order, mark in (("LE", "<"), ("BE", ">")):
            label = f"Float{width * 8} {order}"
            if len(data) < width:
                lines.append((label, too_few(width, data)))
            else:
                lines.append((label, text(struct.unpack(mark + code, data[:width])[0])))
    return lines


def expected_text(first, length, data):
    lines = [
        ("First byte", offset(first)),
        ("Last byte", offset(first + length - 1) if length > 0 else "none, no selection"),
        ("Length", offset(length)),
    ]
    lines += integer_lines(data)
    lines += float_lines(data)
    lines.append(("Unix time (UInt32 LE)", unix_time_text(data)))
    lines.append(("FILETIME (UInt64 LE)", file_time_text(data)))
    lines.append(("UTF-8", utf8_text(data)))
    lines.append(("UTF-16 LE", utf16_text(data)))
    return "".join(f"{label}: {value}\r\n" for label, value in lines)


def hex_bytes(text):
    return bytes.fromhex(text)


F32 = lambda value: struct.pack("<f", value)  # noqa: E731
F64 = lambda value: struct.pack("<d", value)  # noqa: E731
F64_BE = lambda value: struct.pack(">d", value)  # noqa: E731
FILETIME = lambda ticks: struct.pack("<Q", ticks)  # noqa: E731

# The last FILETIME datetime holds: 9999-12-31T23:59:59.9999999Z.
_TO_THE_LAST_SECOND = datetime.datetime(9999, 12, 31, 23, 59, 59) - datetime.datetime(1601, 1, 1)
LAST_FILETIME = (_TO_THE_LAST_SECOND.days * 86400 + _TO_THE_LAST_SECOND.seconds) * 10**7 + 9999999
UNIX_EPOCH_FILETIME = 116444736000000000

# (what, first, length, bytes the file holds from the first on, at most 8; Unreadable where the
# file could not be read past them).
CASES = [
    ("zeros: 0, the Unix epoch, FILETIME 0 (1601), U+0000", 0, 0, hex_bytes("0000000000000000")),
    ("1 little-endian, the smallest subnormals", 0, 0, hex_bytes("0100000000000000")),
    ("1 big-endian, the smallest subnormal", 0, 0, hex_bytes("0000000000000001")),
    ("-1 and the unsigned maxima, NaN", 0, 0, hex_bytes("FFFFFFFFFFFFFFFF")),
    ("signed maxima big-endian", 0, 0, hex_bytes("7FFFFFFFFFFFFFFF")),
    ("signed minima big-endian, -0.0 big-endian", 0, 0, hex_bytes("8000000000000000")),
    ("Int16 LE maximum, the file ends", 0, 0, hex_bytes("FF7F")),
    ("Int16 LE minimum, the file ends", 0, 0, hex_bytes("0080")),
    ("Int32 LE maximum, 2038-01-19T03:14:07Z", 0, 0, hex_bytes("FFFFFF7F")),
    ("Int32 LE minimum, 2038-01-19T03:14:08Z, -0.0", 0, 0, hex_bytes("00000080")),
    ("Int64 LE maximum", 0, 0, hex_bytes("FFFFFFFFFFFFFF7F")),
    ("Int64 LE minimum, -0.0", 0, 0, hex_bytes("0000000000000080")),
    ("mixed bytes", 0, 0, hex_bytes("0102030405060708")),
    ("mixed bytes, high halves", 0, 0, hex_bytes("F0E1D2C3B4A59687")),
    ("Float32 1.0", 0, 0, F32(1.0)),
    ("Float64 1.0", 0, 0, F64(1.0)),
    ("Float64 1.0 big-endian", 0, 0, F64_BE(1.0)),
    ("Float32 largest finite", 0, 0, hex_bytes("FFFF7F7F")),
    ("Float64 largest finite", 0, 0, hex_bytes("FFFFFFFFFFFFEF7F")),
    ("Float64 largest finite big-endian", 0, 0, hex_bytes("7FEFFFFFFFFFFFFF")),
    ("Float32 NaN", 0, 0, hex_bytes("0000C07F")),
    ("Float64 NaN", 0, 0, hex_bytes("000000000000F87F")),
    ("Float32 infinity", 0, 0, hex_bytes("0000807F")),
    ("Float32 -infinity", 0, 0, hex_bytes("000080FF")),
    ("Float64 infinity", 0, 0, F64(math.inf)),
    ("Float64 -infinity big-endian", 0, 0, F64_BE(-math.inf)),
    ("Float32 0.1", 0, 0, F32(0.1)),
    ("Float64 0.1", 0, 0, F64(0.1)),
    ("Float64 1e-05", 0, 0, F64(1e-05)),
    ("Float64 0.0001", 0, 0, F64(0.0001)),
    ("Float64 1e16", 0, 0, F64(1e16)),
    ("Float64 123456789012345.6", 0, 0, F64(123456789012345.6)),
    ("Float32 16777216", 0, 0, F32(16777216.0)),
    ("Float32 1e-40, subnormal", 0, 0, F32(1e-40)),
    ("FILETIME of the Unix epoch", 0, 0, FILETIME(UNIX_EPOCH_FILETIME)),
    ("FILETIME a tick past the Unix epoch", 0, 0, FILETIME(UNIX_EPOCH_FILETIME + 1)),
    ("FILETIME on a leap day", 0, 0, FILETIME(UNIX_EPOCH_FILETIME + 951782400 * 10**7 + 5)),
    ("FILETIME the last of year 9999", 0, 0, FILETIME(LAST_FILETIME)),
    ("FILETIME a tick past year 9999", 0, 0, FILETIME(LAST_FILETIME + 1)),
    ("UTF-8 one byte", 0, 0, b"A"),
    ("UTF-8 two bytes in code page 1252", 0, 0, "é".encode("utf-8")),
    ("UTF-8 three bytes in code page 1252", 0, 0, "€".encode("utf-8")),
    ("UTF-8 three bytes not in code page 1252", 0, 0, "日本".encode("utf-8")),
    ("UTF-8 four bytes", 0, 0, "\U0001F600".encode("utf-8")),
    ("UTF-8 the last character", 0, 0, "\U0010FFFF".encode("utf-8")),
    ("UTF-8 a line end, no character shown", 0, 0, b"\n"),
    ("UTF-8 a C1 control, no character shown", 0, 0, hex_bytes("C280")),
    ("UTF-8 overlong two bytes", 0, 0, hex_bytes("C080")),
    ("UTF-8 overlong two bytes of 7F", 0, 0, hex_bytes("C1BF")),
    ("UTF-8 overlong three bytes", 0, 0, hex_bytes("E09FBF")),
    ("UTF-8 overlong four bytes", 0, 0, hex_bytes("F08FBFBF")),
    ("UTF-8 truncated two bytes", 0, 0, hex_bytes("C341")),
    ("UTF-8 truncated three bytes", 0, 0, hex_bytes("E282410000")),
    ("UTF-8 truncated four bytes", 0, 0, hex_bytes("F09F9841")),
    ("UTF-8 two bytes, the file ends", 0, 0, hex_bytes("C3")),
    ("UTF-8 four bytes, the file ends", 0, 0, hex_bytes("F09F98")),
    ("UTF-8 an encoded surrogate", 0, 0, hex_bytes("EDA080")),
    ("UTF-8 above U+10FFFF", 0, 0, hex_bytes("F4908080")),
    ("UTF-8 above U+10FFFF from F5", 0, 0, hex_bytes("F5808080")),
    ("UTF-8 a continuation byte first", 0, 0, hex_bytes("BF41")),
    ("UTF-8 a byte that starts nothing", 0, 0, hex_bytes("F8888080")),
    ("UTF-16 a pair of surrogates", 0, 0, "\U0001F600".encode("utf-16-le")),
    ("UTF-16 lone low surrogate", 0, 0, hex_bytes("00DC4100")),
    ("UTF-16 lone high surrogate", 0, 0, hex_bytes("00D84100")),
    ("UTF-16 high surrogate, the file ends", 0, 0, hex_bytes("3DD800")),
    ("UTF-16 a character outside code page 1252", 0, 0, "日".encode("utf-16-le")),
    ("an empty file", 0, 0, b""),
    ("one byte left", 0x1BF, 0, hex_bytes("80")),
    ("three bytes left", 0x1BD, 0, hex_bytes("414243")),
    ("seven bytes left", 0x1B9, 0, hex_bytes("01020304050607")),
    ("a selection of four bytes", 0x1F4, 4, hex_bytes("DEADBEEF00000000")),
    ("a selection of one byte", 0x1C0, 1, hex_bytes("4142434445464748")),
    ("a caret past 2^40", 2**40 + 15, 0, hex_bytes("4142434445464748")),
    ("a selection past 2^32", 2**32 - 2, 0x1C1, hex_bytes("FEFF")),
    ("three bytes on the page, the rest unreadable", 0x1FD, 0, Unreadable(hex_bytes("3DD800"))),
    ("none on the page, the rest unreadable", 0x200, 0, Unreadable(b"")),
]


def c_string(text):
    out = ""
    for byte in text.encode("latin-1"):
        char = chr(byte)
        if char == "\r":
            out += "\\r"
        elif char == "\n":
            out += "\\n"
        elif char in '"\\':
            out += "\\" + char
        elif 0x20 <= byte < 0x7F:
            out += char
        else:
            out += f"\\{byte:03o}"  # octal: never takes in a digit that follows
    return out


def self_check():
    """laid_out() is Python's own layout of a float64's shortest digits, checked here on doubles,
    so that the float32 lines are laid out as repr() would lay them out."""
    for value in (1.0, -0.0, 0.1, 1e-05, 0.0001, 1e16, 1e15, 5e-324, 1.7976931348623157e308,
                  123456789012345.6, 2.5e-7):
        for precision in range(1, 18):
            candidate = f"{value:.{precision - 1}e}"
            if float(candidate) == value:
                break
        sign, digits, point = digits_of(candidate)
        assert laid_out(sign, digits.rstrip("0") or "0", point) == repr(value), value


def main():
    self_check()
    print("// The Inspector's expected texts, made by inspector_text_cases.py from Python's own")
    print("// struct, datetime and codecs. Remake it with the script rather than by hand.")
    print("#pragma once")
    print()
    print("#include <cstdint>")
    print()
    print("struct InspectorCase {")
    print("  const char* what;")
    print("  std::int64_t first;")
    print("  std::int64_t length;")
    print("  int available;")
    print("  std::uint8_t bytes[8];")
    print("  const char* text;")
    print("  bool restUnreadable = false;")
    print("};")
    print()
    print("// clang-format off")
    print("constexpr InspectorCase INSPECTOR_CASES[] = {")
    for what, first, length, data in CASES:
        assert len(data) <= 8, what
        bytes_text = ", ".join(f"0x{byte:02X}" for byte in data) or "0"
        print(f'    {{"{c_string(what)}", {first}, {length}, {len(data)}, {{{bytes_text}}},')
        lines = expected_text(first, length, data).split("\r\n")[:-1]
        for index, line in enumerate(lines):
            last = ", true}," if isinstance(data, Unreadable) else "},"
            end = last if index == len(lines) - 1 else ""
            print(f'     "{c_string(line)}\\r\\n"{end}')
    print("};")
    print("// clang-format on")


if __name__ == "__main__":
    main()
