#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a Wine prefix the way the installer test needs it.

  prefix_state.py snapshot PREFIX OUT.json     files under drive_c and both registry hives
  prefix_state.py compare BEFORE.json AFTER.json
                                               what changed, one line each; exit 1 if anything
  prefix_state.py values PREFIX KEY            the values of a key of the user's hive
  prefix_state.py shortcut FILE.lnk            target, working folder and icon of a shortcut
  prefix_state.py installed FOLDER ZIP         whether FOLDER holds the zip's files, byte for
                                               byte, and the uninstaller; exit 1 if not

The registry is read from Wine's own files (user.reg, system.reg), so Wine must have
written them out first: wineserver -w does that when the last program ends.
"""

import json
import os
import re
import struct
import sys
import zipfile
import zlib

# What Wine changes by itself, found by comparing its prefix before and after runs of
# programs that ask for nothing of the kind. Each entry is a key of a hive, matched
# whole and regardless of case, and the name of a value in it, or None for the key
# with everything in it and below it.
DISPLAY_CLASS = r"system:System\\CurrentControlSet\\Control\\Class\\\{4d36e968-e325-11ce-bfc1-08002be10318\}"
MONITOR_CLASS = r"system:System\\CurrentControlSet\\Control\\Class\\\{4d36e96e-e325-11ce-bfc1-08002be10318\}"
WINE_OWN = [
    # The X11 driver registers its display adapter afresh whenever it starts, with the
    # time of that as the driver's date.
    (DISPLAY_CLASS + r"\\0000", "DriverDateData"),
    # wineboot -i names the classes of display adapters and monitors and lists the
    # host's network cards; its restart (-r) sets the devices up again without them.
    (DISPLAY_CLASS, "@"),
    (MONITOR_CLASS, "@"),
    (r"system:Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards(\\.*)?", None),
]
WINE_OWN = [(re.compile(key, re.I), value) for key, value in WINE_OWN]


def wine_own(key, value=None):
    return any(pattern.fullmatch(key) and (own is None or own == value) for pattern, own in WINE_OWN)


def fail(message):
    print(f"prefix_state: {message}", file=sys.stderr)
    sys.exit(2)


# --- Wine's registry files -------------------------------------------------------------

def unescape(text):
    """A string as Wine writes it in its .reg files: backslash escapes, and \\x with up
    to four hex digits for every character outside printable ASCII."""
    simple = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "t": "\t", "0": "\0"}
    out = []
    i = 0
    while i < len(text):
        if text[i] != "\\" or i + 1 == len(text):
            out.append(text[i])
            i += 1
        elif text[i + 1] == "x":
            digits = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
            if not digits:
                fail(f"cannot read the escape in {text!r}")
            out.append(chr(int(digits.group(0), 16)))
            i += 2 + len(digits.group(0))
        else:
            out.append(simple.get(text[i + 1], text[i + 1]))
            i += 2
    return "".join(out)


def read_hive(path):
    """{key: {value name: data as written}}; the time stamps of keys are left out."""
    keys = {}
    current = None
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    logical = []
    pending = ""
    for line in lines:
        if pending:
            line = pending + line.lstrip()
            pending = ""
        if line.endswith("\\") and not line.startswith("["):
            pending = line[:-1]
            continue
        logical.append(line)
    for line in logical:
        if line.startswith("["):
            m = re.match(r"^\[(.*)\](?: \d+)?$", line)
            if not m:
                fail(f"cannot read the key line {line!r} of {path}")
            current = keys.setdefault(unescape(m.group(1)), {})
        elif current is None or not line or line.startswith(";"):
            continue
        elif line.startswith("#"):
            # The last write time of a key; every other line of this kind is kept.
            if not line.startswith("#time="):
                current[line] = ""
        else:
            m = re.match(r'^(@|"((?:[^"\\]|\\.)*)")=(.*)$', line)
            if not m:
                fail(f"cannot read the value line {line!r} of {path}")
            name = "@" if m.group(1) == "@" else unescape(m.group(2))
            current[name] = m.group(3)
    return keys


def decode(data):
    """A value's type and contents, from the form Wine writes it in."""
    if data.startswith('"') and data.endswith('"'):
        return "REG_SZ", unescape(data[1:-1])
    m = re.match(r"^dword:([0-9a-fA-F]{8})$", data)
    if m:
        return "REG_DWORD", str(int(m.group(1), 16))
    m = re.match(r'^str\(2\):"(.*)"$', data)
    if m:
        return "REG_EXPAND_SZ", unescape(m.group(1))
    return "OTHER", data


# --- Snapshots -----------------------------------------------------------------------

def files_of(drive_c):
    """Every entry under drive_c; links (Wine links the user's folders to $HOME) are not
    followed. A folder's own time changes with its contents and is left out."""
    entries = {}
    for root, dirs, files in os.walk(drive_c):
        for name in dirs + files:
            path = os.path.join(root, name)
            rel = os.path.relpath(path, drive_c)
            st = os.lstat(path)
            if os.path.islink(path):
                entries[rel] = f"link to {os.readlink(path)}"
            elif os.path.isdir(path):
                entries[rel] = "folder"
            else:
                entries[rel] = f"file of {st.st_size} bytes, modified {st.st_mtime_ns}"
        dirs[:] = [d for d in dirs if not os.path.islink(os.path.join(root, d))]
    return entries


def snapshot(prefix, out):
    state = {"files": files_of(os.path.join(prefix, "drive_c")), "registry": {}}
    for hive in ("user", "system"):
        for key, values in read_hive(os.path.join(prefix, f"{hive}.reg")).items():
            state["registry"][f"{hive}:{key}"] = values
    with open(out, "w", encoding="utf-8") as f:
        json.dump(state, f, indent=0, sort_keys=True)


def compare(before_path, after_path):
    with open(before_path, encoding="utf-8") as f:
        before = json.load(f)
    with open(after_path, encoding="utf-8") as f:
        after = json.load(f)
    changes = []
    bf, af = before["files"], after["files"]
    for path in sorted(set(bf) | set(af)):
        if path not in af:
            changes.append(f"removed {bf[path].split(',')[0]}: C:/{path}")
        elif path not in bf:
            changes.append(f"added {af[path].split(',')[0]}: C:/{path}")
        elif bf[path] != af[path]:
            changes.append(f"changed: C:/{path} ({bf[path]} -> {af[path]})")
    br, ar = before["registry"], after["registry"]
    for key in sorted(set(br) | set(ar)):
        if wine_own(key):
            continue
        if key not in ar:
            changes.append(f"removed key: {key}")
            continue
        if key not in br:
            changes.append(f"added key: {key}")
        old, new = br.get(key, {}), ar[key]
        for name in sorted(set(old) | set(new)):
            if wine_own(key, name):
                continue
            if name not in new:
                changes.append(f"removed value: {key} [{name}]")
            elif name not in old:
                changes.append(f"added value: {key} [{name}] = {new[name]}")
            elif old[name] != new[name]:
                changes.append(f"changed value: {key} [{name}] {old[name]} -> {new[name]}")
    for line in changes:
        print(line)
    return 1 if changes else 0


# --- The uninstall key, the shortcut, the installed files ------------------------------

def values(prefix, key):
    hive = read_hive(os.path.join(prefix, "user.reg"))
    if key not in hive:
        fail(f"no key HKCU\\{key}")
    for name, data in sorted(hive[key].items()):
        if name.startswith("#"):
            continue
        kind, value = decode(data)
        print(f"{name}\t{kind}\t{value}")


def shortcut(path):
    """The fields of a shell link (MS-SHLLINK) that say what it starts and with what icon."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 76:
        fail(f"{path} is not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    icon_index = struct.unpack_from("<i", data, 56)[0]
    pos = 76
    if flags & 0x1:  # an item id list
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = ""
    if flags & 0x2:  # link info, whose local base path is the target's path
        size, _, info_flags, _, base_offset = struct.unpack_from("<5I", data, pos)
        if info_flags & 0x1:
            end = data.index(b"\0", pos + base_offset)
            target = data[pos + base_offset:end].decode("mbcs" if os.name == "nt" else "latin-1")
        pos += size
    unicode = flags & 0x80
    strings = {}
    for bit, name in ((0x4, "description"), (0x8, "relative"), (0x10, "workdir"), (0x20, "arguments"),
                      (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            pos += 2
            width = 2 if unicode else 1
            raw = data[pos:pos + count * width]
            pos += count * width
            # Wine counts the terminating null too; the format does not.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
    print(f"target\t{target}")
    print(f"workdir\t{strings.get('workdir', '')}")
    print(f"arguments\t{strings.get('arguments', '')}")
    print(f"icon\t{strings.get('icon', '')}")
    print(f"iconindex\t{icon_index}")


def installed(folder, zip_path):
    """The installed folder against the portable zip: the same files with the same bytes,
    plus the uninstaller."""
    problems = []
    expected = {}
    with zipfile.ZipFile(zip_path) as z:
        for info in z.infolist():
            if info.is_dir():
                continue
            if not info.filename.startswith("Trenumero/"):
                problems.append(f"the zip holds {info.filename} outside Trenumero/")
                continue
            expected[info.filename[len("Trenumero/"):]] = (info.file_size, info.CRC)
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                content = f.read()
            found[os.path.relpath(path, folder).replace(os.sep, "/")] = (len(content), zlib.crc32(content))
    if "uninstall.exe" not in found:
        problems.append("no uninstall.exe")
    found.pop("uninstall.exe", None)
    for name in sorted(set(expected) | set(found)):
        if name not in found:
            problems.append(f"missing: {name}")
        elif name not in expected:
            problems.append(f"not in the zip: {name}")
        elif found[name] != expected[name]:
            problems.append(f"differs from the zip: {name}")
    for line in problems:
        print(line)
    return 1 if problems else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "snapshot":
        snapshot(argv[2], argv[3])
        return 0
    if len(argv) == 4 and argv[1] == "compare":
        return compare(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "values":
        values(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "shortcut":
        shortcut(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "installed":
        return installed(argv[2], argv[3])
    fail(__doc__.strip())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
