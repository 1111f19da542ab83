#!/usr/bin/python3
"""Checks the winget and Scoop manifests in each DIST against the schemas those
projects publish (vendored in third_party/), and what they say: the version,
the checksums of the Setup and the zip beside them, the addresses under
RELEASE_URL, one Setup entry per scope with its switch, the exit codes, the
licence, and that hashes and dates are quoted strings.

    check-manifests.py REPO VERSION RELEASE_URL DIST...

It prints one line per failure, "FAIL: DIST: ...", and "PASS: DIST" for a
DIST with none; the exit status is 1 if any DIST failed.
"""

import hashlib
import json
import os
import re
import sys

import jsonschema
import yaml

IDENTIFIER = "OrvaneKestrune.OrvaneKestrune"
WINGET = {"version": f"{IDENTIFIER}.yaml", "installer": f"{IDENTIFIER}.installer.yaml",
          "defaultLocale": f"{IDENTIFIER}.locale.en-US.yaml"}
SCOOP = "orvane-kestrune.json"


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def schema_errors(schema_path, document):
    with open(schema_path) as f:
        schema = json.load(f)
    validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.FormatChecker())
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(document)]


def check_winget(repo, dist, version, release_url, expect):
    schemas = os.path.join(repo, "third_party", "winget-manifest-schemas-1.12.0")
    documents = {}
    for kind, name in WINGET.items():
        with open(os.path.join(dist, name), encoding="utf-8") as f:
            text = f.read()
        documents[kind] = yaml.safe_load(text)
        for error in schema_errors(os.path.join(schemas, f"manifest.{kind}.1.12.0.json"), documents[kind]):
            expect(False, f"{name}: {error}")
        expect(documents[kind].get("ManifestType") == kind and documents[kind].get("ManifestVersion") == "1.12.0",
               f"{name}: not a {kind} manifest of version 1.12.0")
        expect(documents[kind].get("PackageVersion") == version, f"{name}: PackageVersion is not {version!r}")
        for key in ("InstallerSha256", "ReleaseDate"):
            for value in re.findall(rf"^\s*{key}: (.*)$", text, re.M):
                expect(re.fullmatch(r'"[^"]+"', value), f"{name}: {key} {value} is not quoted")
    installer = documents["installer"]
    setup = f"OrvaneKestrune-{version}-Setup.exe"
    expect(installer.get("InstallerType") == "nullsoft", "winget: InstallerType is not nullsoft")
    entries = installer.get("Installers", [])
    scopes = {e.get("Scope"): e for e in entries}
    expect(len(entries) == 2 and set(scopes) == {"user", "machine"}, f"winget: installers {entries}")
    for scope, switch in (("user", "/CurrentUser"), ("machine", "/AllUsers")):
        entry = scopes.get(scope, {})
        expect(entry.get("InstallerSwitches", {}).get("Custom") == switch, f"winget: {scope} scope without {switch}")
        expect(entry.get("InstallerUrl") == f"{release_url}/{setup}", f"winget: {scope} InstallerUrl {entry.get('InstallerUrl')}")
        expect(str(entry.get("InstallerSha256", "")).lower() == sha256(os.path.join(dist, setup)),
               f"winget: {scope} InstallerSha256 is not {setup}'s")
    codes = {c.get("InstallerReturnCode") for c in installer.get("ExpectedReturnCodes", [])}
    expect(codes == {740, 1638, 1605}, f"winget: ExpectedReturnCodes {sorted(codes)}")
    expect(documents["defaultLocale"].get("License") == "MIT", "winget: the licence is not MIT")


def check_scoop(repo, dist, version, release_url, expect):
    with open(os.path.join(dist, SCOOP), encoding="utf-8") as f:
        manifest = json.load(f)
    for error in schema_errors(os.path.join(repo, "third_party", "scoop-manifest-schema", "schema.json"), manifest):
        expect(False, f"{SCOOP}: {error}")
    archive = f"OrvaneKestrune-{version}-windows.zip"
    expect(manifest.get("version") == version, f"{SCOOP}: version {manifest.get('version')!r}")
    expect(manifest.get("url") == f"{release_url}/{archive}", f"{SCOOP}: url {manifest.get('url')}")
    expect(manifest.get("hash") == sha256(os.path.join(dist, archive)), f"{SCOOP}: hash is not {archive}'s")
    expect(manifest.get("license") == "MIT", f"{SCOOP}: the licence is not MIT")
    scripts = manifest.get("architecture", {})
    expect(any("x64\\OrvaneKestrune.scr" in line for line in scripts.get("64bit", {}).get("post_install", [])),
           f"{SCOOP}: 64-bit Windows does not keep x64\\OrvaneKestrune.scr")
    expect(not any("Move-Item" in line for line in scripts.get("32bit", {}).get("post_install", [])),
           f"{SCOOP}: 32-bit Windows does not keep the 32-bit saver")


def failures_of(repo, dist, version, release_url):
    failures = []

    def expect(condition, message):
        if not condition:
            failures.append(message)

    try:
        check_winget(repo, dist, version, release_url, expect)
        check_scoop(repo, dist, version, release_url, expect)
    except (OSError, ValueError, yaml.YAMLError) as error:
        failures.append(f"unreadable: {error}")
    return failures


def main(repo, version, release_url, dists):
    failed = False
    for dist in dists:
        failures = failures_of(repo, dist, version, release_url)
        for failure in failures:
            print(f"FAIL: {dist}: {failure}")
        if not failures:
            print(f"PASS: {dist}: the winget and Scoop manifests follow their schemas and name the release's files")
        failed = failed or bool(failures)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
