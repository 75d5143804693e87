#!/usr/bin/env python3
"""check_exe.py finds each fault it exists for: the real exe passes, and a copy of it with a function
Windows XP lacks, a DLL that is not the system's or an older header version planted fails with the
function and the DLL named, and so does one whose manifest is not aware of the screen's setting
or is aware of each monitor's; so does a list that names a function of a later Windows.

    check_exe_test.py LIST EXE
"""
import os
import re
import struct
import sys
import tempfile

import check_exe

list_path, exe_path = sys.argv[1], sys.argv[2]
with open(exe_path, "rb") as exe:
    original = exe.read()
provided, list_faults = check_exe.read_list(list_path)
failures = []
if list_faults or check_exe.failures(original, provided):
    failures.append(f"the real exe and list: {list_faults + check_exe.failures(original, provided)}")


def planted(edit):
    exe = bytearray(original)
    (pe,) = struct.unpack_from("<I", exe, 0x3C)
    edit(exe, pe + 24)
    return bytes(exe)


def renamed(old, new):
    # A name of the same length in the import table, so that nothing else moves.
    def edit(exe, _):
        match = re.search(re.escape(old) + rb"\0", exe)
        exe[match.start():match.start() + len(old)] = new
    return edit


def version(offset, major, minor):
    return lambda exe, optional: struct.pack_into("<HH", exe, optional + offset, major, minor)


# name, the exe, a part of the failure the check must report
exe_cases = [
    ("a Vista function", planted(renamed(b"GetProcAddress", b"GetTickCount64")),
     "GetTickCount64 from KERNEL32.dll: not in the list"),
    ("a DLL of the system's that the exe may not use",
     planted(renamed(b"SHELL32.dll", b"SHLWAPI.dll")), "from SHLWAPI.dll: that DLL is not in the list"),
    ("the linker's default OS version", planted(version(40, 4, 0)),
     "operating system version is 4.0"),
    ("a Vista subsystem version", planted(version(48, 6, 0)), "subsystem version is 6.0"),
    ("not an exe", b"MZ" + bytes(62), "cannot be read"),
    ("a manifest without the setting", original.replace(b"<dpiAware", b"<dpiAwarf"),
     "does not declare dpiAware true"),
    ("a manifest not aware of it", original.replace(b">true</dpiAware>", b">false</dpiAware>"),
     "does not declare dpiAware true"),
    ("a manifest aware of each monitor",
     original.replace(b">true</dpiAware>", b">true/PM</dpiAware>"), "each monitor's setting"),
]
for name, exe, expected in exe_cases:
    problems = check_exe.failures(exe, provided)
    if not any(expected in problem for problem in problems):
        failures.append(f"{name}: expected a failure naming '{expected}', got {problems}")

# name, a line added to the list, a part of the fault the check must report
list_cases = [
    ("a function of Windows Vista", "KERNEL32.dll | GetTickCount64 | Windows Vista | planted",
     "GetTickCount64 came with Windows Vista"),
    ("a DLL beyond the system's eight", "ADVAPI32.dll | RegOpenKeyExA | Windows 2000 | planted",
     "advapi32.dll is not one of the system's DLLs"),
    ("a line without its source", "KERNEL32.dll | GetTickCount | Windows 2000", "not 'DLL |"),
]
with open(list_path, encoding="utf-8") as listing:
    text = listing.read()
with tempfile.TemporaryDirectory() as work:
    for name, line, expected in list_cases:
        path = os.path.join(work, "list.txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text + line + "\n")
        _, faults = check_exe.read_list(path)
        if not any(expected in fault for fault in faults):
            failures.append(f"{name}: expected a fault naming '{expected}', got {faults}")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
if failures:
    sys.exit(f"{len(failures)} check(s) failed")
print(f"{len(exe_cases) + len(list_cases)} planted faults found")
