#!/usr/bin/env python3
"""The release archive: tools/package run twice gives the same bytes, its archive passes every check,
and each fault the checks exist for, planted in a copy of that archive, is found.

    archive_test.py REPO WORK_DIR
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile

import check_archive

repo, work = sys.argv[1], sys.argv[2]
failures = []


def fail(text):
    failures.append(text)
    print(f"FAIL: {text}", file=sys.stderr)


# Both runs are dated by one commit, read once: a commit made in this tree while the test runs
# would otherwise date the second archive apart from the first.
epoch = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
    ["git", "-C", repo, "log", "-1", "--format=%ct"], capture_output=True, text=True).stdout.strip()


def package(dist):
    environment = dict(os.environ, ORVANE_BUILD_ROOT=os.path.join(work, "build"),
                       ORVANE_DIST_DIR=dist)
    if epoch:
        environment["SOURCE_DATE_EPOCH"] = epoch
    run = subprocess.run([os.path.join(repo, "tools", "package")], env=environment,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"FAIL: tools/package exited with {run.returncode}:\n{run.stdout}{run.stderr}")
    names = os.listdir(dist)
    if len(names) != 1:
        sys.exit(f"FAIL: tools/package wrote {names}, not one archive")
    return os.path.join(dist, names[0])


shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
with open(os.path.join(repo, "CMakeLists.txt")) as cmake:
    version = re.search(r"project\(Orvane VERSION ([0-9.]+)", cmake.read()).group(1)

first = package(os.path.join(work, "dist-1"))
second = package(os.path.join(work, "dist-2"))
if os.path.basename(first) != f"orvane-{version}-win32.zip":
    fail(f"the archive is named {os.path.basename(first)}")
with open(first, "rb") as a, open(second, "rb") as b:
    if a.read() != b.read():
        fail("two runs of tools/package gave different archives")

scratch = os.path.join(work, "orvane.exe")
for problem in check_archive.check(first, version, scratch):
    fail(f"the real archive: {problem}")

with zipfile.ZipFile(first) as archive:
    original = [(entry, archive.read(entry.filename)) for entry in archive.infolist()]


def entries(names=None, **changes):
    """The archive's entries as (name, bytes, ZipInfo settings), with some bytes replaced."""
    listed = []
    for entry, data in original:
        if names is not None and entry.filename not in names:
            continue
        settings = {"date_time": entry.date_time, "create_system": entry.create_system,
                    "external_attr": entry.external_attr, "extra": b""}
        listed.append([entry.filename, changes.get(entry.filename, data), settings])
    if names is not None:
        listed.sort(key=lambda item: names.index(item[0]))
    return listed


def with_sums(listed):
    """The same entries with SHA256SUMS made anew from them: only the planted fault remains."""
    lines = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n"
                    for name, data, _ in listed if name != "SHA256SUMS")
    for item in listed:
        if item[0] == "SHA256SUMS":
            item[1] = lines.encode()
    return listed


def patched_exe(edit):
    exe = bytearray(original[0][1])
    (pe_offset,) = struct.unpack_from("<I", exe, 0x3C)
    edit(exe, pe_offset)
    return {"orvane.exe": bytes(exe)}


def foreign_import(exe, _):
    # A DLL name of the same length in the import table, so that nothing else moves.
    match = re.search(rb"(?i)shell32\.dll\0", exe)
    exe[match.start():match.start() + 10] = b"HEXKIT.dll"


def setting(listed, name, **settings):
    for item in listed:
        if item[0] == name:
            item[2].update(settings)
    return listed


readme = dict((entry.filename, data) for entry, data in original)["README.txt"]
# name, the archive's entries, a part of the failure the checks must report
cases = [
    ("README changed after the sums", entries(**{"README.txt": readme + b"more\r\n"}),
     "SHA256SUMS does not match README.txt"),
    ("a file missing", with_sums(entries(["orvane.exe", "SHA256SUMS"])), "the archive holds"),
    ("another order", entries(["README.txt", "orvane.exe", "SHA256SUMS"]), "in this order"),
    ("a console exe", with_sums(entries(**patched_exe(
        lambda exe, pe: struct.pack_into("<H", exe, pe + 24 + 68, 3)))), "subsystem is 3"),
    ("an x86-64 exe", with_sums(entries(**patched_exe(
        lambda exe, pe: struct.pack_into("<H", exe, pe + 4, 0x8664)))), "not i386"),
    ("a PE32+ header", with_sums(entries(**patched_exe(
        lambda exe, pe: struct.pack_into("<H", exe, pe + 24, 0x20B)))), "not PE32"),
    ("a DLL that is not the system's", with_sums(entries(**patched_exe(foreign_import))),
     "hexkit.dll"),
    ("a link time stamp", with_sums(entries(**patched_exe(
        lambda exe, pe: struct.pack_into("<I", exe, pe + 8, 0x5F000000)))), "time stamp"),
    ("README with bare LF", with_sums(entries(**{"README.txt": readme.replace(b"\r\n", b"\n")})),
     "CR LF"),
    ("README of another version", with_sums(entries(**{
        "README.txt": readme.replace(f"Orvane {version}".encode(), b"Orvane 0.0")})), "version"),
    ("entries of different times", setting(entries(), "README.txt", date_time=(2001, 2, 3, 4, 5, 6)),
     "times differ"),
    ("an extra field", setting(entries(), "orvane.exe", extra=b"\x0a\x00\x04\x00\x00\x00\x00\x00"),
     "extra fields"),
    ("Unix permissions", setting(entries(), "SHA256SUMS", create_system=3,
                                 external_attr=0o100644 << 16), "permissions"),
]

for name, listed, expected in cases:
    path = os.path.join(work, "planted.zip")
    with zipfile.ZipFile(path, "w") as out:
        for entry_name, data, settings in listed:
            entry = zipfile.ZipInfo(entry_name, settings["date_time"])
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = settings["create_system"]
            entry.external_attr = settings["external_attr"]
            entry.extra = settings["extra"]
            out.writestr(entry, data)
    problems = check_archive.check(path, version, scratch)
    if not any(expected in problem for problem in problems):
        fail(f"{name}: expected a failure naming '{expected}', got {problems}")

if failures:
    sys.exit(f"{len(failures)} check(s) failed")
print(f"{os.path.basename(first)}: reproducible and sound; {len(cases)} planted faults found")
