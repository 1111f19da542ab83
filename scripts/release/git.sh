#!/bin/sh
# git as the release runs it: none of the caller's settings that change what
# a file holds (line-end conversion, an attributes file of their own), the
# modes in an archive (tar.umask) or what a command prints (signatures).
exec git -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null -c tar.umask=0022 \
    -c log.showSignature=false "$@"
