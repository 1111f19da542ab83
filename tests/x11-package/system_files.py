"""Files a test puts into system folders for a while, and takes out again:
what was there before comes back byte for byte, and what was not goes."""

import os
import shutil


class SystemFiles:
    def __init__(self):
        self._saved = []  # (path, the earlier file's copy or None)

    def put(self, source, path, mode):
        earlier = None
        if os.path.lexists(path):
            earlier = path + ".orvane-test-saved"
            os.replace(path, earlier)
        self._saved.append((path, earlier))
        shutil.copyfile(source, path)
        os.chmod(path, mode)

    def restore(self):
        for path, earlier in reversed(self._saved):
            if earlier:
                os.replace(earlier, path)
            elif os.path.lexists(path):
                os.remove(path)
        self._saved = []
