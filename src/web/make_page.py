#!/usr/bin/python3
"""Writes the page: page/index.html with its styles, its scripts (in the
order of page/scripts.txt), the WebAssembly module and the text face put
inside, so that the one file loads nothing else."""

import argparse
import base64
import html
import os


def read(path, mode="r"):
    with open(path, mode) as source:
        return source.read()


def main():
    parser = argparse.ArgumentParser()
    for name in ("page", "module", "font", "licence", "version", "output"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    scripts = [name.strip() for name in read(os.path.join(args.page, "scripts.txt")).splitlines() if name.strip()]
    embedded = (f'const ModuleBase64 = "{base64.b64encode(read(args.module, "rb")).decode()}";\n'
                f'const FontBase64 = "{base64.b64encode(read(args.font, "rb")).decode()}";\n')
    script = embedded + "".join(read(os.path.join(args.page, name)) for name in scripts)
    if "</script" in script.lower():
        raise SystemExit("a script holds </script, which would end the page's script early")
    page = read(os.path.join(args.page, "index.html"))
    for placeholder, value in (("{{STYLE}}", read(os.path.join(args.page, "style.css"))),
                               ("{{SCRIPT}}", '"use strict";\n' + script),
                               ("{{VERSION}}", html.escape(args.version)),
                               ("{{LICENCE}}", html.escape(read(args.licence)))):
        if placeholder not in page:
            raise SystemExit(f"index.html has no {placeholder}")
        page = page.replace(placeholder, value)
    with open(args.output, "w", newline="\n") as out:
        out.write(page)


if __name__ == "__main__":
    main()
