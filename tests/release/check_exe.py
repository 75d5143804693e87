#!/usr/bin/env python3
"""Checks that a Windows exe asks for nothing that the oldest Windows it supports lacks: the header's
operating system and subsystem versions, and every function it imports, which must stand in the list
of what that Windows provides (each entry with the version that introduced the function). Its
manifest declares it aware of the screen's pixels-per-inch setting, system-wide only: Windows XP has
no call for that (SetProcessDPIAware came with Vista), and Windows 8 and later stretch a program that
does not declare it.

    check_exe.py LIST EXE     exit 0 when every check holds, each failure on stderr
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_archive import SYSTEM_DLLS  # noqa: E402

# The oldest Windows supported, as the header states it, and the versions up to it that the list
# may name; anything later in a list entry is a fault of the list.
OLDEST = (5, 1)
VERSIONS_UP_TO_OLDEST = ["95", "NT 3.1", "NT 3.5", "NT 4.0", "98", "2000", "XP", "XP SP1",
                         "XP SP2", "XP SP3"]


def read_list(path):
    """{dll (lower case): {function: version}} and the list's own faults."""
    provided, faults = {}, []
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split("|")
            if len(fields) != 4 or not all(field.strip() for field in fields):
                faults.append(f"{path}:{number}: not 'DLL | function | Windows version | source'")
                continue
            dll, function, version, _ = (field.strip() for field in fields)
            dll = dll.lower()
            if dll not in SYSTEM_DLLS:
                faults.append(f"{path}:{number}: {dll} is not one of the system's DLLs the exe may use")
            if version.removeprefix("Windows ") not in VERSIONS_UP_TO_OLDEST:
                faults.append(f"{path}:{number}: {function} came with {version}, after Windows XP SP3")
            provided.setdefault(dll, {})[function] = version
    return provided, faults


class PeImage:
    """The parts of a PE32 image that the checks read."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ executable")
        (pe,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        _, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        (magic,) = struct.unpack_from("<H", data, optional)
        if magic != 0x10B:
            raise ValueError(f"optional header {magic:#x}, not PE32")
        self.os_version = struct.unpack_from("<HH", data, optional + 40)
        self.subsystem_version = struct.unpack_from("<HH", data, optional + 48)
        (directories,) = struct.unpack_from("<I", data, optional + 92)
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * index)
                            for index in range(min(directories, 16))]
        self.sections = []
        table = optional + optional_size
        for index in range(sections):
            virtual_size, address, raw_size, raw_offset = struct.unpack_from(
                "<IIII", data, table + 40 * index + 8)
            self.sections.append((address, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def imports(self):
        """[(dll, function)]; a function imported by ordinal is '#N'."""
        found = []
        rva, _ = self.directory(1)
        if rva == 0:
            return found
        entry = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, entry)
            if name == 0:
                return found
            dll = self.text(name)
            thunk = self.offset(lookup or thunks)
            while True:
                (value,) = struct.unpack_from("<I", self.data, thunk)
                if value == 0:
                    break
                function = f"#{value & 0xFFFF}" if value & 0x80000000 else self.text(value + 2)
                found.append((dll, function))
                thunk += 4
            entry += 20


# The manifest's declaration, as the resource holds it in plain text: aware of the system's setting,
# not of each monitor's ("true/pm", "per monitor" or a dpiAwareness element), which the layout,
# worked out once at start-up, does not follow.
DPI_AWARE = re.compile(rb"<dpiAware(\s[^>]*)?>\s*true\s*</dpiAware>", re.IGNORECASE)
PER_MONITOR = re.compile(rb"<dpiAwareness|true\s*/\s*pm|per\s*monitor", re.IGNORECASE)


def failures(exe_data, provided):
    try:
        image = PeImage(exe_data)
        imports = image.imports()
    except (ValueError, struct.error) as error:
        return [f"the exe cannot be read: {error}"]
    problems = []
    for what, version in (("operating system", image.os_version),
                          ("subsystem", image.subsystem_version)):
        if version != OLDEST:
            problems.append(f"the header's {what} version is {version[0]}.{version[1]}, "
                            f"not {OLDEST[0]}.{OLDEST[1]} (Windows XP)")
    if image.directory(13)[0] != 0:
        problems.append("the exe has delay-loaded imports, which this check does not read")
    if not imports:
        problems.append("no imports were read")
    if not DPI_AWARE.search(exe_data):
        problems.append("the manifest does not declare dpiAware true")
    if PER_MONITOR.search(exe_data):
        problems.append("the manifest declares awareness of each monitor's setting")
    for dll, function in imports:
        if dll.lower() not in provided:
            problems.append(f"{function} from {dll}: that DLL is not in the list")
        elif function not in provided[dll.lower()]:
            problems.append(f"{function} from {dll}: not in the list of what Windows XP SP3 "
                            "provides")
    return problems


def main():
    list_path, exe_path = sys.argv[1], sys.argv[2]
    provided, problems = read_list(list_path)
    with open(exe_path, "rb") as exe:
        problems += failures(exe.read(), provided)
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if not problems:
        count = sum(len(functions) for functions in provided.values())
        print(f"{os.path.basename(exe_path)}: Windows XP SP3 provides all it imports "
              f"({count} functions listed)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
