#!/usr/bin/env python3
"""Checks a release archive: its entries and their order, that it carries nothing of the machine it
was made on, that orvane.exe is a 32-bit x86 Windows GUI exe importing only system DLLs, and that
SHA256SUMS holds the digests of the files beside it.

    check_archive.py ARCHIVE.zip VERSION     exit 0 when every check holds, each failure on stderr
"""
import hashlib
import struct
import subprocess
import sys
import zipfile

ENTRIES = ["orvane.exe", "README.txt", "SHA256SUMS"]
# The Win32 libraries the viewer uses (ole32 for COM under the Open dialog) and the system's C
# runtime, which ships with every Windows.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll",
               "shell32.dll", "ole32.dll", "msvcrt.dll"}
OBJDUMP = "i686-w64-mingw32-objdump"


def pe_failures(exe, objdump_input):
    """What is wrong with EXE (bytes); objdump_input is a path holding the same bytes."""
    if exe[:2] != b"MZ" or len(exe) < 0x40:
        return ["orvane.exe is not an MZ executable"]
    (pe_offset,) = struct.unpack_from("<I", exe, 0x3C)
    if exe[pe_offset:pe_offset + 4] != b"PE\0\0":
        return ["orvane.exe has no PE header"]
    machine, _, stamp, _, _, optional_size, characteristics = struct.unpack_from(
        "<HHIIIHH", exe, pe_offset + 4)
    optional = pe_offset + 24
    (magic,) = struct.unpack_from("<H", exe, optional)
    (subsystem,) = struct.unpack_from("<H", exe, optional + 68)
    failures = []
    if machine != 0x14C:
        failures.append(f"orvane.exe is for machine {machine:#x}, not i386 (0x14c)")
    if magic != 0x10B:
        failures.append(f"orvane.exe's optional header is {magic:#x}, not PE32 (0x10b)")
    if subsystem != 2:
        failures.append(f"orvane.exe's subsystem is {subsystem}, not the Windows GUI (2)")
    if characteristics & 0x2000:
        failures.append("orvane.exe is a DLL")
    if stamp != 0:
        failures.append(f"orvane.exe carries a link time stamp ({stamp:#x}), so two builds differ")

    dump = subprocess.run([OBJDUMP, "-p", objdump_input], capture_output=True, text=True)
    if dump.returncode != 0:
        return failures + [f"{OBJDUMP} cannot read orvane.exe: {dump.stderr.strip()}"]
    imports = [line.split("DLL Name:")[1].strip().lower()
               for line in dump.stdout.splitlines() if "DLL Name:" in line]
    if "kernel32.dll" not in imports:
        failures.append(f"orvane.exe's imports were not read (found: {imports})")
    foreign = sorted(set(imports) - SYSTEM_DLLS)
    if foreign:
        failures.append(f"orvane.exe imports DLLs that are not the system's: {', '.join(foreign)}")
    return failures


def sums_failures(files):
    try:
        lines = files["SHA256SUMS"].decode("ascii").splitlines()
    except UnicodeDecodeError:
        return ["SHA256SUMS is not plain text"]
    listed = {}
    for line in lines:
        digest, sep, name = line.partition("  ")
        if not sep or len(digest) != 64:
            return [f"SHA256SUMS has a line that is not 'digest  name': {line!r}"]
        listed[name] = digest
    failures = []
    if sorted(listed) != sorted(ENTRIES[:-1]):
        failures.append(f"SHA256SUMS lists {sorted(listed)}, not {sorted(ENTRIES[:-1])}")
    for name, digest in listed.items():
        if name in files and hashlib.sha256(files[name]).hexdigest() != digest:
            failures.append(f"SHA256SUMS does not match {name}")
    return failures


def readme_failures(text, version):
    failures = []
    if f"Orvane {version}" not in text.decode("latin-1"):
        failures.append(f"README.txt does not name version {version}")
    if text.count(b"\n") == 0 or text.count(b"\r\n") != text.count(b"\n"):
        failures.append("README.txt's lines do not all end in CR LF")
    return failures


def check(archive_path, version, scratch):
    """The list of failures; empty when the archive is sound. scratch: a path for orvane.exe."""
    try:
        archive = zipfile.ZipFile(archive_path)
    except (OSError, zipfile.BadZipFile) as error:
        return [f"not a zip archive: {error}"]
    with archive, open(archive_path, "rb") as raw:
        entries = archive.infolist()
        names = [entry.filename for entry in entries]
        if names != ENTRIES:
            return [f"the archive holds {names}, not {ENTRIES} in this order"]
        failures = []
        if len({entry.date_time for entry in entries}) != 1:
            failures.append("the entries' times differ: not one fixed time")
        for entry in entries:
            raw.seek(entry.header_offset + 28)
            (local_extra,) = struct.unpack("<H", raw.read(2))
            if entry.extra or local_extra:
                failures.append(f"{entry.filename} has extra fields")
            if entry.create_system != 0 or entry.external_attr >> 16:
                failures.append(f"{entry.filename} carries this machine's owner or permissions")
        files = {name: archive.read(name) for name in names}
    with open(scratch, "wb") as out:
        out.write(files["orvane.exe"])
    failures += pe_failures(files["orvane.exe"], scratch)
    failures += readme_failures(files["README.txt"], version)
    failures += sums_failures(files)
    return failures


def main():
    import tempfile
    archive_path, version = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        failures = check(archive_path, version, work + "/orvane.exe")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print(f"{archive_path}: sound")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
