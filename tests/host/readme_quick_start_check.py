"""The README's quick start is the code the test command builds and runs:
its C block is examples/quick_start.c and its PHP block
examples/quick_start.php, each without its opening comment."""
import re
import sys

readme, c_source, php_source = sys.argv[1:4]
with open(readme, encoding="utf-8") as f:
    text = f.read()


def block(language):
    m = re.search(r"```%s\n(.*?)```" % language, text, re.S)
    return m.group(1) if m else None


def without_opening_comment(path):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    source = re.sub(r"\A/\*.*?\*/\n", "", source, flags=re.S)  # C
    source = re.sub(r"\A(<\?php\n)(//[^\n]*\n)+", r"\1", source)  # PHP
    return source


failures = []
for language, path in (("c", c_source), ("php", php_source)):
    if block(language) != without_opening_comment(path):
        failures.append("the README's %s quick start differs from %s" % (language, path))
for f in failures:
    print(f)
print("%d passed, %d failed" % (2 - len(failures), len(failures)))
sys.exit(1 if failures else 0)
