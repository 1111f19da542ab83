"""The picture buffers of an orvane-kestrune-wayland process: its memory
files, and the memory each holds, whoever gave it (the compositor's reads
give a file pages that the saver's resident memory does not count)."""

import os


def buffer_file_bytes(pid):
    """The memory each of the process's buffer files holds, in bytes."""
    held = []
    for fd in os.listdir(f"/proc/{pid}/fd"):
        path = f"/proc/{pid}/fd/{fd}"
        try:
            if os.readlink(path).startswith("/memfd:orvane-kestrune-buffer"):
                held.append(os.stat(path).st_blocks * 512)
        except OSError:
            pass  # closed meanwhile
    return held
