#!/usr/bin/env python3
"""Lists the exported C functions that no test in tests/api calls.

Every function the public headers declare is called there, in a table of
{call, observed effect}, or waits for its row in
tests/api/exports_waiting_for_a_row.txt. The check fails when a new export
has neither, when a waiting function has been given its row (take it off
the list), and when the list names something that is not exported."""
import re
import sys
from pathlib import Path


def declared(include_dir):
    names = set()
    for header in [include_dir / "plotwr.h", *sorted((include_dir / "plotwr").glob("*.h"))]:
        text = strip_comments(header.read_text())
        names.update(re.findall(r"PLOTWR_API\s+[^;{(]*?\b(\w+)\s*\(", text))
    return names


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def called(api_tests):
    """Names in the code of the tests: a call, or a function handed to a
    table; not a comment or a string (a case's label)."""
    words = set()
    for source in sorted(api_tests.glob("*.cpp")) + sorted(api_tests.glob("*.h")):
        code = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', strip_comments(source.read_text()))
        words.update(re.findall(r"\b\w+\b", code))
    return words


def waiting(path):
    names = []
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(line)
    return names


def main(root):
    root = Path(root)
    exports = declared(root / "include")
    calls = called(root / "tests" / "api")
    wait_list = waiting(root / "tests" / "api" / "exports_waiting_for_a_row.txt")
    failures = []
    if len(exports) < 100:
        failures.append(f"only {len(exports)} exports found under {root / 'include'}")
    duplicates = sorted({n for n in wait_list if wait_list.count(n) > 1})
    if duplicates:
        failures.append("listed twice: " + ", ".join(duplicates))
    wait_set = set(wait_list)
    uncalled = sorted(exports - calls - wait_set)
    if uncalled:
        failures.append("exports that no table in tests/api calls (add a row):\n  " + "\n  ".join(uncalled))
    done = sorted(wait_set & calls)
    if done:
        failures.append("called now, take off the waiting list:\n  " + "\n  ".join(done))
    unknown = sorted(wait_set - exports)
    if unknown:
        failures.append("waiting but not exported:\n  " + "\n  ".join(unknown))
    print(f"{len(exports)} exports, {len(exports & calls)} called in tests/api, {len(wait_set & exports)} waiting")
    if failures:
        print("\n".join(failures))
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
