#!/usr/bin/python3
"""Writes the Windows Package Manager's manifest of the release, manifest
version 1.12.0, into OUTDIR: the version, installer and default locale files,
named as the winget-pkgs repository names them. Setup has one entry per scope:
just for the user (/CurrentUser) and for everyone (/AllUsers, as an
administrator). Every string is quoted, so that a hash of digits stays text.

    winget-manifest.py VERSION SETUP.EXE SETUP_URL LICENSE OUTDIR   (SOURCE_DATE_EPOCH set)
"""

import json
import os
import sys
import time

import package_info as info

MANIFEST_VERSION = "1.12.0"
SCHEMA = "https://aka.ms/winget-manifest.{}.1.12.0.schema.json"
# Setup's exit codes (installer/OrvaneKestrune.nsi), as winget should read them.
RETURN_CODES = [
    (740, "custom"),            # for everyone, without an administrator's rights
    (1638, "alreadyInstalled"),  # installed already in the other scope
    (1605, "custom"),           # the uninstaller of another account's install
]


def quoted(value):
    """A YAML scalar in double quotes (JSON's string syntax is YAML's too)."""
    return json.dumps(value, ensure_ascii=False)


def document(kind, fields):
    lines = [f"# {info.NAME} for the Windows Package Manager, written by scripts/release.sh.",
             f"# yaml-language-server: $schema={SCHEMA.format(kind)}", ""]
    lines += fields
    lines += [f"ManifestType: {quoted(kind)}", f"ManifestVersion: {quoted(MANIFEST_VERSION)}"]
    return "\n".join(lines) + "\n"


def header(version):
    return [f"PackageIdentifier: {quoted(info.IDENTIFIER)}", f"PackageVersion: {quoted(version)}"]


def version_manifest(version):
    return document("version", header(version) + [f"DefaultLocale: {quoted('en-US')}"])


def installer_manifest(version, setup_sha256, setup_url, release_date):
    fields = header(version) + [
        f"InstallerType: {quoted('nullsoft')}",
        f"InstallModes: [{quoted('interactive')}, {quoted('silent')}]",
        f"UpgradeBehavior: {quoted('install')}",
        f"ProductCode: {quoted(info.PRODUCT_CODE)}",
        f"ReleaseDate: {quoted(release_date)}",
        "ExpectedReturnCodes:",
    ]
    for code, response in RETURN_CODES:
        fields += [f"  - InstallerReturnCode: {code}", f"    ReturnResponse: {quoted(response)}"]
        if response == "custom":
            fields.append(f"    ReturnResponseUrl: {quoted(info.HOMEPAGE)}")
    fields.append("Installers:")
    for scope, switch, elevation in (("user", "/CurrentUser", "elevationProhibited"),
                                     ("machine", "/AllUsers", "elevationRequired")):
        fields += [f"  - Architecture: {quoted('x86')}",
                   f"    Scope: {quoted(scope)}",
                   f"    InstallerUrl: {quoted(setup_url)}",
                   f"    InstallerSha256: {quoted(setup_sha256.upper())}",
                   "    InstallerSwitches:",
                   f"      Custom: {quoted(switch)}",
                   f"    ElevationRequirement: {quoted(elevation)}"]
    return document("installer", fields)


def locale_manifest(version, copyright_line):
    fields = header(version) + [
        f"PackageLocale: {quoted('en-US')}",
        f"Publisher: {quoted(info.PUBLISHER)}",
        f"PackageName: {quoted(info.NAME)}",
        f"PackageUrl: {quoted(info.HOMEPAGE)}",
        f"License: {quoted(info.LICENSE)}",
        f"Copyright: {quoted(copyright_line)}",
        f"ShortDescription: {quoted(info.SHORT_DESCRIPTION)}",
        f"Description: {quoted(info.DESCRIPTION)}",
        f"Moniker: {quoted(info.SCOOP_NAME)}",
        "Tags:",
    ] + [f"  - {quoted(tag)}" for tag in info.TAGS]
    return document("defaultLocale", fields)


def main(version, setup, setup_url, license_path, outdir):
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch is None:
        sys.exit("SOURCE_DATE_EPOCH is not set (the commit's time, in seconds)")
    release_date = time.strftime("%Y-%m-%d", time.gmtime(int(epoch)))
    files = {
        f"{info.IDENTIFIER}.yaml": version_manifest(version),
        f"{info.IDENTIFIER}.installer.yaml": installer_manifest(version, info.sha256(setup), setup_url, release_date),
        f"{info.IDENTIFIER}.locale.en-US.yaml": locale_manifest(version, info.copyright_line(license_path)),
    }
    for name, text in files.items():
        with open(os.path.join(outdir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(name)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
