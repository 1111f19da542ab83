#!/usr/bin/python3
"""Checks the files that scripts/release.sh wrote to DIST: the names, the
checksums, the zip's entries, order, times and line ends, the tarball's
prefix, times, modes and .release-source, the build information, the
programs' word sizes and that nothing is signed.

    check-dist.py DIST VERSION COMMIT COMMIT_TIME
"""

import gzip
import hashlib
import io
import os
import re
import socket
import struct
import subprocess
import sys
import tarfile
import time
import zipfile

PE32_I386, PE32_AMD64 = 0x14C, 0x8664
SIZE_LIMIT_32 = 256 * 1024
RELEASE_URL = "https://orvane-kestrune.invalid/releases"  # release.sh's default address
failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def pe_header(data):
    """(machine, TimeDateStamp, size of the certificate table) of a PE file."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    machine, _, stamp = struct.unpack_from("<HHI", data, pe + 4)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    _, certificates = struct.unpack_from("<II", data, directories + 4 * 8)
    return machine, stamp, certificates


def check_checksums(dist, names):
    with open(os.path.join(dist, "SHA256SUMS")) as f:
        listed = [line.split() for line in f.read().splitlines()]
    expect([name for _, name in listed] == names, f"SHA256SUMS lists {listed}, not {names}")
    for digest, name in listed:
        with open(os.path.join(dist, name), "rb") as f:
            expect(hashlib.sha256(f.read()).hexdigest() == digest, f"{name}: checksum differs from SHA256SUMS")


def check_text(name, data):
    expect(data.count(b"\n") > 0 and data.count(b"\n") == data.count(b"\r\n"), f"{name}: not CRLF line ends")


def check_zip(path, commit_time):
    expected_time = time.gmtime(commit_time - commit_time % 2)[:6]  # zip keeps even seconds
    with zipfile.ZipFile(path) as archive:
        entries = archive.infolist()
        names = [e.filename for e in entries]
        expect(names == ["OrvaneKestrune.scr", "x64/OrvaneKestrune.scr", "README.txt", "LICENSE.txt"],
               f"zip entries {names}")
        for e in entries:
            expect(e.date_time == expected_time, f"zip {e.filename}: time {e.date_time}, not {expected_time}")
            expect(e.extra == b"", f"zip {e.filename}: extra fields {e.extra!r}")
        files = {e.filename: archive.read(e) for e in entries}
    for name, machine in (("OrvaneKestrune.scr", PE32_I386), ("x64/OrvaneKestrune.scr", PE32_AMD64)):
        found, stamp, certificates = pe_header(files.get(name, b"MZ" + b"\0" * 0x100))
        expect(found == machine, f"zip {name}: machine {found:#x}, not {machine:#x}")
        expect(stamp == 0, f"zip {name}: PE TimeDateStamp {stamp}, not 0")
        expect(certificates == 0, f"zip {name}: signed without a certificate given")
    expect(len(files.get("OrvaneKestrune.scr", b"")) < SIZE_LIMIT_32, "the 32-bit saver is over 256 KiB")
    for name in ("README.txt", "LICENSE.txt"):
        check_text(name, files.get(name, b""))
    expect(b"Copyright (c) 2026 The Orvane Kestrune team" in files.get("LICENSE.txt", b""), "LICENSE.txt: no copyright line")
    readme = files.get("README.txt", b"").decode("ascii", "replace")
    for needed in ("x64\\OrvaneKestrune.scr", "32-bit Windows", "Install", "SHA256SUMS", "are not signed"):
        expect(needed in readme, f"README.txt does not say {needed!r}")
    for foreign in ("**", "```", "](", "\n#", "Linux", "Debian", "build/", "build-release", "/usr/"):
        expect(foreign not in readme, f"README.txt holds {foreign!r}: Markdown, Linux or a builder's path")


def release_source(text):
    """The commit, the time and the {path: (mode, sha256)} of a .release-source."""
    fields = dict(re.findall(r"^([A-Z][\w-]*): (.*)$", text, re.M))
    files = {}
    for mode, digest, path in re.findall(r"^ (\d+) ([0-9a-f]{64}) (.+)$", text, re.M):
        files[path] = (mode, digest)
    return fields.get("Commit"), fields.get("Source-Date-Epoch"), files


def check_tarball(path, version, commit, commit_time):
    with open(path, "rb") as f:
        raw = f.read()
    flags, mtime = struct.unpack_from("<BI", raw, 3)
    expect(mtime == 0 and not flags & 0x08, "tarball: gzip header holds a time or a name")
    prefix = f"orvane-kestrune-{version}/"
    with tarfile.open(fileobj=io.BytesIO(gzip.decompress(raw))) as archive:
        members = archive.getmembers()
        contents = {m.name[len(prefix):]: archive.extractfile(m).read() for m in members if m.isfile()}
    names = [m.name for m in members]
    expect(all(n.startswith(prefix) or n == prefix.rstrip("/") for n in names), f"tarball: names outside {prefix}")
    for needed in ("LICENSE", "CMakeLists.txt", "scripts/release.sh", ".release-source"):
        expect(prefix + needed in names, f"tarball: no {prefix + needed}")
    expect(all(m.mtime == commit_time for m in members), "tarball: times other than the commit's")
    expect(all((m.uid, m.gid, m.uname, m.gname) == (0, 0, "", "") for m in members), "tarball: owners other than 0")
    for m in members:
        expected = 0o755 if m.isdir() or m.mode & 0o100 else 0o644
        expect(m.mode == expected, f"tarball: {m.name} has mode {m.mode:o}, not {expected:o}")
    expect(not any(b"\r\n" in contents.get(n, b"") for n in ("scripts/release.sh", "CMakeLists.txt")),
           "tarball: CRLF line ends in files that have LF")
    source_commit, source_time, files = release_source(contents.get(".release-source", b"").decode())
    expect(source_commit == commit, f".release-source: commit {source_commit}, not {commit}")
    expect(source_time == str(commit_time), f".release-source: time {source_time}, not {commit_time}")
    packed = {m.name[len(prefix):]: ("100755" if m.mode & 0o100 else "100644", hashlib.sha256(contents[m.name[len(prefix):]]).hexdigest())
              for m in members if m.isfile() and m.name != prefix + ".release-source"}
    expect(files == packed, ".release-source: the files it lists are not the tarball's: "
           f"{sorted(set(files.items()) ^ set(packed.items()))[:5]}")


def check_buildinfo(dist, name, version, commit, commit_time, artefacts):
    with open(os.path.join(dist, name)) as f:
        text = f.read()
    fields = dict(re.findall(r"^([A-Z][\w-]*): (.+)$", text, re.M))
    expect(fields.get("Version") == version, f"{name}: Version {fields.get('Version')}")
    expect(fields.get("Commit") == commit, f"{name}: Commit {fields.get('Commit')}")
    expect(fields.get("Source-Date-Epoch") == str(commit_time), f"{name}: Source-Date-Epoch {fields.get('Source-Date-Epoch')}")
    expect(fields.get("Signature") == "none", f"{name}: Signature {fields.get('Signature')}")
    expect(fields.get("Release-Url") == f"{RELEASE_URL}/{version}", f"{name}: Release-Url {fields.get('Release-Url')}")
    listed = re.findall(r"^ ([0-9a-f]{64}) (\d+) (\S+)$", text, re.M)
    expect([file for _, _, file in listed] == artefacts, f"{name}: lists {[f for _, _, f in listed]}")
    for digest, size, file in listed:
        with open(os.path.join(dist, file), "rb") as f:
            data = f.read()
        expect((hashlib.sha256(data).hexdigest(), len(data)) == (digest, int(size)), f"{name}: {file}'s checksum or size")
    tools = re.findall(r"^ ([\w+.-]+): (/\S+), (\S+) \(= (\S+)\)$", text, re.M)
    expect({"g++", "i686-w64-mingw32-g++", "makensis", "dpkg-buildpackage", "osslsigncode"} <= {t[0] for t in tools},
           f"{name}: the compilers, NSIS, dpkg or osslsigncode missing from {tools}")
    expect(re.search(r"^ debhelper|^ \S+: \S+, debhelper \(= ", text, re.M), f"{name}: no debhelper version")
    expect({"wayland-scanner", "dh_strip_nondeterminism"} <= {t[0] for t in tools},
           f"{name}: wayland-scanner or dh_strip_nondeterminism missing from {tools}")
    depends = text.partition("Installed-Build-Depends:\n")[2].splitlines()
    malformed = [d for d in depends if not re.fullmatch(r" [a-z0-9][a-z0-9.+-]*(:[a-z0-9]+)? \(= [^\s()]+\)", d)]
    expect(depends and not malformed, f"{name}: Installed-Build-Depends lines that are not one package each: {malformed}")
    for package in ("libc6-dev", "wayland-protocols", "libwayland-dev", "zlib1g", "liblzma5", "libssl3"):
        expect(f" {package} (= " in "\n".join(depends), f"{name}: {package} missing from Installed-Build-Depends")
    expect(re.search(r"^Build-Origin: .+, point release \d+\.\d+$", text, re.M), f"{name}: no Debian point release")
    # The host's name as a word of its own: a short one such as "vm" is also
    # part of tool paths such as /usr/lib/llvm-14.
    host = socket.gethostname()
    expect(not re.search(rf"(?<![\w-]){re.escape(host)}(?![\w-])", text), f"{name}: names the host {host}")
    for machine_specific in ("build-release", "/tmp/", os.path.realpath(dist)):
        expect(machine_specific not in text, f"{name}: names {machine_specific}")


def main(dist, version, commit, commit_time):
    setup = f"OrvaneKestrune-{version}-Setup.exe"
    zip_name = f"OrvaneKestrune-{version}-windows.zip"
    tarball = f"orvane-kestrune-{version}.tar.gz"
    buildinfo = f"orvane-kestrune-{version}.buildinfo"
    manifests = [f"OrvaneKestrune.OrvaneKestrune{kind}.yaml" for kind in ("", ".installer", ".locale.en-US")]
    manifests.append("orvane-kestrune.json")
    artefacts = [setup, zip_name, *manifests, f"orvane-kestrune_{version}-1_amd64.deb",
                 f"orvane-kestrune_{version}-1_arm64.deb", f"orvane-kestrune_{version}-1_armhf.deb",
                 f"orvane-kestrune-{version}-web.html", f"orvane-kestrune-{version}-web-font-OFL.txt", tarball]
    names = artefacts + [buildinfo]
    expect(sorted(os.listdir(dist)) == sorted(names + ["SHA256SUMS"]), f"dist/ holds {sorted(os.listdir(dist))}")
    check_checksums(dist, names)
    with open(os.path.join(dist, setup), "rb") as f:
        machine, _, certificates = pe_header(f.read())
    expect(machine == PE32_I386, f"{setup}: machine {machine:#x}, not x86")
    expect(certificates == 0, f"{setup}: signed without a certificate given")
    check_zip(os.path.join(dist, zip_name), commit_time)
    check_tarball(os.path.join(dist, tarball), version, commit, commit_time)
    check_buildinfo(dist, buildinfo, version, commit, commit_time, artefacts)
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
    manifests_checked = subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "check-manifests.py"),
                                        repo, version, f"{RELEASE_URL}/{version}", dist])
    expect(manifests_checked.returncode == 0, "the winget or Scoop manifest (above)")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print(f"dist/ holds the release files of {version} as they should be")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]))
