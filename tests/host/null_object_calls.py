#!/usr/bin/env python3
"""Writes a C++ program that calls every exported function taking an object
with a null object, and checks that each returns its failure value (nothing,
false, 0 or null) without a crash. The declarations are read from the public
headers, so a function added later is checked as soon as it is declared."""
import re
import sys
from pathlib import Path

SCALARS = {"int", "double", "bool", "unsigned", "char", "long"}


def declarations(include_dir):
    for header in sorted(Path(include_dir).glob("plotwr/*.h")):
        text = re.sub(r"/\*.*?\*/", "", header.read_text(), flags=re.S)
        for m in re.finditer(r"PLOTWR_API\s+([^;{]*?)\b(\w+)\s*\(([^;]*?)\)\s*;", text, flags=re.S):
            ret = " ".join(m.group(1).split())
            params = [" ".join(p.split()) for p in m.group(3).split(",")] if m.group(3).strip() not in ("", "void") else []
            yield ret, m.group(2), params


def param_type(param):
    """The type of a parameter written as 'type name'."""
    return re.sub(r"\s*\b\w+$", "", param).strip()


def takes_object(params):
    if not params:
        return False
    t = param_type(params[0])
    base = t.replace("const ", "").strip()
    return base.endswith("*") and base[:-1].strip()[0].isupper() and base.count("*") == 1


def argument(index, param):
    """A null or zero argument; non-const pointers to plain values get a
    local to write into, as callers pass for out-parameters."""
    t = param_type(param)
    if not t.endswith("*"):
        return "{}", None
    pointee = t[:-1].strip()
    if pointee.startswith("const ") and pointee.count("*") == 0:
        return "nullptr", None
    if pointee == "char":
        # A text buffer the function may write a message into.
        return f"out{index}", f"char out{index}[1024]{{}};"
    if pointee.split()[-1] in SCALARS or pointee.endswith("*"):
        return f"&out{index}", f"{pointee} out{index}{{}};"
    return "nullptr", None


def main():
    include_dir = sys.argv[1]
    cases = []
    for ret, name, params in declarations(include_dir):
        if not takes_object(params):
            continue
        args, locals_ = [], []
        for i, p in enumerate(params):
            a, local = ("nullptr", None) if i == 0 else argument(i, p)
            args.append(a)
            if local:
                locals_.append(local)
        call = f"{name}({', '.join(args)})"
        body = " ".join(locals_)
        if ret == "void":
            check = f"{body} {call}; return true;"
        else:
            check = f"{body} return isFailure({call});"
        cases.append(f'    {{"{name}", [] {{ {check.strip()} }}}},')
    out = open(sys.argv[2], "w") if len(sys.argv) > 2 else sys.stdout
    out.write("// Generated from the public headers by tests/host/null_object_calls.py.\n")
    out.write("#include <cstdio>\n#include <cstring>\n\n#include \"plotwr.h\"\n\n")
    out.write("template <class T>\nbool isFailure(T value) {\n    return value == T{};\n}\n\n")
    out.write("struct Case {\n    const char* name;\n    bool (*callFails)();\n};\n\n")
    out.write("const Case kCases[] = {\n" + "\n".join(cases) + "\n};\n\n")
    out.write("""int main(int argc, char** argv) {
    int wrong = 0, count = 0;
    for (const Case& c : kCases) {
        if (argc > 1 && std::strcmp(argv[1], c.name) != 0) continue;
        ++count;
        if (!c.callFails()) {
            std::printf("%s: a null object did not give the failure value\\n", c.name);
            ++wrong;
        }
    }
    std::printf("%d functions called with a null object, %d wrong\\n", count, wrong);
    // A header the parser misread would leave the table nearly empty.
    return wrong == 0 && (argc > 1 || count > 400) ? 0 : 1;
}
""")


main()
