"""Registers a test file's scenarios and runs one of them by name.

A test file registers functions with @scenario (or add() for table rows) and
ends with `scenario.main()`. Then:
    test_x.py --list    prints the scenario names, one a line (CMake reads this)
    test_x.py NAME      runs one scenario and prints PASS or FAIL with its time
                        (SKIP, exit code 77, when this machine cannot run the saver at all)
"""

import os
import signal
import sys
import time
import traceback

from support import CannotRunHere

_scenarios = {}
SKIPPED = 77  # the exit code CTest is told to count as skipped


class Failure(AssertionError):
    """The program under test did not do what it must."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


def add(name, function, *args):
    if name in _scenarios:
        raise ValueError(f"scenario {name} registered twice")
    _scenarios[name] = (function, args)


def scenario(function):
    add(function.__name__, function)
    return function


def _stop_on_sigterm(signum, frame):
    raise SystemExit(f"stopped by signal {signum}")


def main():
    args = sys.argv[1:]
    if args == ["--list"]:
        print("\n".join(_scenarios))
        return
    if len(args) != 1 or args[0] not in _scenarios:
        sys.exit(f"usage: {sys.argv[0]} --list | NAME (one of: {', '.join(_scenarios)})")
    name = args[0]
    group = os.path.splitext(os.path.basename(sys.argv[0]))[0].removeprefix("test_")
    full_name = f"e2e.{group}.{name}"
    os.environ["ORVANE_E2E_TEST"] = f"{group}.{name}"
    signal.signal(signal.SIGTERM, _stop_on_sigterm)  # so that sessions clean up
    function, fargs = _scenarios[name]
    started = time.monotonic()
    try:
        function(*fargs)
    except CannotRunHere as reason:
        print(f"SKIP {full_name}: {reason}")
        sys.exit(SKIPPED)
    except (Failure, TimeoutError) as failure:
        print(f"FAIL {full_name} ({time.monotonic() - started:.1f} s): {failure}")
        sys.exit(1)
    except BaseException as error:
        traceback.print_exc()
        print(f"FAIL {full_name} ({time.monotonic() - started:.1f} s): the test machinery broke: {error}")
        sys.exit(1)
    print(f"PASS {full_name} ({time.monotonic() - started:.1f} s)")
