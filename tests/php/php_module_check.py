"""The PHP module through the real php8.2 CLI: each case runs a script with
only our module loaded (-n) and checks its output and exit status. PNG
output is decoded with PIL."""
import io
import os
import subprocess
import sys
import tempfile

from PIL import Image

php, module = sys.argv[1], os.path.realpath(sys.argv[2])
base = [php, "-n", "-d", "extension=" + module, "-d", "display_errors=stderr", "-d", "error_reporting=-1"]


def run(code):
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "case.php")
        with open(script, "w") as f:
            f.write("<?php\n" + code)
        p = subprocess.run(base + [script], capture_output=True, cwd=folder)
    return p.returncode, p.stdout, p.stderr.decode(errors="replace")


failures = []
passed = 0


def case(name, code, stdout=None, status=0, stderr_has=None):
    global passed
    rc, out, err = run(code)
    problems = []
    if rc != status:
        problems.append("exit %d, expected %d" % (rc, status))
    if stdout is not None and out.decode(errors="replace") != stdout:
        problems.append("stdout %r, expected %r" % (out.decode(errors="replace"), stdout))
    if stderr_has is not None and stderr_has not in err:
        problems.append("stderr lacks %r" % stderr_has)
    if status == 0 and stderr_has is None and err.strip():
        problems.append("unexpected stderr %r" % err)
    if problems:
        failures.append("%s: %s\n  stderr: %s" % (name, "; ".join(problems), err.strip()))
    else:
        passed += 1
    return out


modules = subprocess.run(base + ["-m"], capture_output=True, text=True)
if "Plotwright PHP API" in modules.stdout.splitlines():
    passed += 1
else:
    failures.append("module list lacks the module: %r %r" % (modules.stdout, modules.stderr))

case("version", 'var_dump(callmethod("getVersion"));', "int(83951617)\n")
case("module version", 'echo phpversion("Plotwright PHP API");', "5.0")

# Counts: the engine's error below 1 and above 50, before the library.
case("no argument", 'try { callmethod(); } catch (ArgumentCountError $e) { echo $e->getMessage(); }',
     "callmethod() expects at least 1 argument, 0 given")
case("51 arguments", 'try { callmethod(...array_fill(0, 51, "getVersion")); } '
     'catch (ArgumentCountError $e) { echo $e->getMessage(); }',
     "callmethod() expects at most 50 arguments, 51 given")
case("50 arguments reach the library", 'callmethod("getVersion", ...array_fill(0, 49, 1));', status=255,
     stderr_has="Uncaught Error: Wrong number of arguments; expecting 0 but received 49")

# Library errors are thrown as Error with the library's text unchanged; an
# uncaught one still ends the script with that text.
case("unknown method is caught",
     'try { callmethod("XYChart.nosuch", 1); } catch (Throwable $e) { echo get_class($e), "|", $e->getMessage(); }'
     'echo "|after";', "Error|unknown method XYChart.nosuch|after")
case("uncaught error ends the script", 'callmethod("No.such"); echo "not reached";', "", status=255,
     stderr_has="Uncaught Error: unknown method No.such")
case("percent signs pass unchanged", 'try { callmethod("%d%s%n"); } catch (Error $e) { echo $e->getMessage(); }',
     "unknown method %d%s%n")
case("wrong argument count is caught",
     'try { callmethod("XYChart.create", 1); } catch (Error $e) { echo $e->getMessage(); }',
     "Wrong number of arguments; expecting 5 but received 1")

# The integer rule, echoed back through chartTime's seconds.
ints = [("2.5", 3), ("-2.5", -2), ("-0.5", 0), ("2147483647.4", 2147483647), ("2147483647.5", -2147483648),
        ("4294967295", -1), ("4294967295.5", -2147483648), ("4294967296", -2147483648),
        ("-2147483648.5", -2147483648), ("0xff000000", -16777216), ("NAN", -2147483648), ('"12"', 12),
        ("true", 1), ("null", 0)]
code = "".join('echo (int)(callmethod("chartTime", 2000, 1, 1, 0, 0, %s) - '
               'callmethod("chartTime", 2000, 1, 1, 0, 0, 0)), "\\n";' % v for v, _ in ints)
case("integer rule", code, "".join("%d\n" % r for _, r in ints))

# Sentinel snapping, read back through ArrayMath.
case("snapping", '$a = callmethod("ArrayMath.create", [1.705e308, 1.69e308, 1.71e308, -1.7000001e-100, 1.5004e308, NAN]);'
     '$r = callmethod("ArrayMath.result", $a);'
     'foreach ($r as $x) echo var_export($x === 1.7e308 ? "NoValue" : $x, true), "\\n";'
     'callmethod("ArrayMath.destroy", $a);',
     "'NoValue'\n1.69E+308\n1.71E+308\n-1.7E-100\n1.5E+308\n'NoValue'\n")

case("arrays are read by keys and left alone",
     '$a = ["1", "2", "3"]; var_dump(callmethod("bSearch", $a, 2.5)); var_dump($a === ["1", "2", "3"]);'
     '$gaps = [1 => 5, 2 => 6]; $m = callmethod("ArrayMath.create", $gaps);'
     'var_dump(callmethod("ArrayMath.result", $m)); callmethod("ArrayMath.destroy", $m);'
     '$e = callmethod("ArrayMath.create", []); var_dump(callmethod("ArrayMath.result", $e));'
     'callmethod("ArrayMath.destroy", $e);',
     "float(1.5)\nbool(true)\narray(2) {\n  [0]=>\n  float(0)\n  [1]=>\n  float(5)\n}\narray(0) {\n}\n")

case("references are dereferenced, not changed",
     '$x = "2.5"; $r = &$x; var_dump(callmethod("bSearch", [1, 2, 3], $r)); var_dump($x);',
     'float(1.5)\nstring(3) "2.5"\n')

case("chained handles", '$a = callmethod("ArrayMath.create", [1, 2]); $b = callmethod("ArrayMath.add2", $a, 1);'
     'var_dump($a === $b, callmethod("ArrayMath.sum", $b)); callmethod("ArrayMath.destroy", $a);',
     "bool(true)\nfloat(5)\n")

case("an object is no string", '$c = callmethod("DrawArea.create");'
     'try { callmethod("DrawArea.setSearchPath", $c, new stdClass); } catch (Error $e) { echo get_class($e); }'
     'callmethod("DrawArea.destroy", $c);', "Error")

# A zero byte would cut the text where the library reads it: a name that
# the script checked ends in ".png" but would write "evil.php".
with tempfile.TemporaryDirectory() as target:
    case("a text with a zero byte is refused",
         '$c = callmethod("XYChart.create", 40, 30, 0xffffff, -1, 0);'
         'callmethod("XYChart.makeChart", $c, "%s/evil.php\\0.png"); echo "not reached";' % target, "",
         status=255, stderr_has="Error converting argument 1 to type")
    if os.listdir(target):
        failures.append("a text with a zero byte wrote %r" % os.listdir(target))
case("a string array with a zero byte is refused",
     '$c = callmethod("XYChart.create", 40, 30, 0xffffff, -1, 0);'
     '$a = callmethod("XYChart.xAxis", $c); callmethod("Axis.setLabels", $a, ["a", "b\\0c"]); echo "not reached";',
     "", status=255, stderr_has="Error converting argument 1 to type")

case("dead handle", '$c = callmethod("DrawArea.create"); callmethod("DrawArea.destroy", $c);'
     'try { callmethod("DrawArea.getWidth", $c); } catch (Error $e) { echo $e->getMessage(); }',
     "Error converting object pointer to type class DrawArea * __ptr64")

# A live handle of another class: the text names the argument and what was
# passed.
case("wrong class", '$c = callmethod("XYChart.create", 100, 80, 0xffffff, -1, 0);'
     '$t = callmethod("BaseChart.addTitle", $c, "x", "", 8, 0, -1, -1);'
     'try { callmethod("Axis.setTitle", $t, "y", "", 8, 0); } catch (Error $e) { echo $e->getMessage(), "\\n"; }'
     '$l = callmethod("XYChart.addLineLayer2", $c, 0, 0);'
     'try { callmethod("Layer.setUseYAxis", $l, $t); } catch (Error $e) { echo $e->getMessage(), "\\n"; }'
     'try { callmethod("BaseChart.setBackground", $t, 0, -1, 0); } catch (Error $e) { echo $e->getMessage(), "\\n"; }'
     'callmethod("BaseChart.destroy", $c);',
     "Error converting object pointer to type class Axis * __ptr64: the object handle (the first argument after "
     "the method name) is a class TextBox * __ptr64\n"
     "Error converting argument 1 to type class Axis const * __ptr64: the handle passed is a class TextBox * "
     "__ptr64\n"
     "Error converting object pointer to type class BaseChart * __ptr64: the object handle (the first argument "
     "after the method name) is a class TextBox * __ptr64\n")

png = case("PNG output", '$c = callmethod("DrawArea.create"); callmethod("DrawArea.setSize", $c, 30, 20, 0x336699);'
           'callmethod("DrawArea.rect", $c, 5, 5, 14, 9, 0xff0000, 0xff0000, 0);'
           'echo callmethod("DrawArea.outPNG2", $c); callmethod("DrawArea.destroy", $c);')
try:
    image = Image.open(io.BytesIO(png)).convert("RGB")
    assert image.size == (30, 20), image.size
    assert image.getpixel((0, 0)) == (0x33, 0x66, 0x99), image.getpixel((0, 0))
    assert image.getpixel((10, 7)) == (0xff, 0, 0), image.getpixel((10, 7))
    passed += 1
except Exception as e:  # noqa: BLE001 - report any decoding problem as a failure
    failures.append("PNG output does not decode as drawn: %r" % e)

# An XY chart built through callmethod: its own rows, a plot-area row, a
# base-chart row reached through the XYChart edge, and its rendering.
xy = case("XY chart", '$c = callmethod("XYChart.create", 120, 80, 0x336699, -1, 0);'
          '$p = callmethod("XYChart.setPlotArea", $c, 10, 20, 100, 50, 0xffffff, -1, -1, -1, -1);'
          'echo callmethod("PlotArea.getRightX", $p), "|", callmethod("XYChart.getWidth", $c), "\\n";'
          'echo callmethod("XYChart.makeChart2", $c, 0); callmethod("BaseChart.destroy", $c);')
try:
    numbers, _, picture = xy.partition(b"\n")
    assert numbers == b"110|120", numbers
    image = Image.open(io.BytesIO(picture)).convert("RGB")
    assert image.size == (120, 80), image.size
    assert image.getpixel((2, 2)) == (0x33, 0x66, 0x99), image.getpixel((2, 2))
    passed += 1
except Exception as e:  # noqa: BLE001 - report any decoding problem as a failure
    failures.append("XY chart PNG does not decode as drawn: %r" % e)

# An axis following one on another chart, that chart destroyed first: the
# follower draws as if it had never followed (no use of the dead axis).
follow_code = ('function draw($follow) {'
               ' $s = callmethod("XYChart.create", 200, 150, 0xffffff, -1, 0);'
               ' $sy = callmethod("XYChart.yAxis", $s); callmethod("Axis.setLinearScale", $sy, -500, 500, 100, 0);'
               ' $c = callmethod("XYChart.create", 200, 150, 0xffffff, -1, 0);'
               ' callmethod("XYChart.addLineLayer", $c, [3, 8, 5, 9], 0x3366cc, "a", 0);'
               ' $y = callmethod("XYChart.yAxis", $c);'
               ' if ($follow == "sync") callmethod("Axis.syncAxis", $y, $sy, 2, 10);'
               ' if ($follow == "copy") callmethod("Axis.copyAxis", $y, $sy);'
               ' callmethod("BaseChart.destroy", $s);'
               ' $png = callmethod("XYChart.makeChart2", $c, 0); callmethod("BaseChart.destroy", $c); return $png; }'
               '$plain = draw("");'
               'echo strlen($plain) > 100 ? "drawn" : "empty", "|", draw("sync") === $plain ? "same" : "differs", "|",'
               ' draw("copy") === $plain ? "same" : "differs";')
case("follower of a destroyed chart", follow_code, "drawn|same|same")

# A caught error leaves nothing half-built: the script goes on and draws.
after = case("drawing after a caught error",
             '$c = callmethod("XYChart.create", 120, 80, 0xffffff, -1, 0);'
             'callmethod("XYChart.setPlotArea", $c, 10, 10, 100, 60, 0xffffff, -1, -1, -1, -1);'
             'callmethod("Axis.setLinearScale", callmethod("XYChart.yAxis", $c), 0, 10, 5, 0);'
             '$l = callmethod("XYChart.addBarLayer2", $c, 0, 0);'
             'try { callmethod("Layer.addDataSet", $l, [10, 10], 0xff0000, "a", "extra"); } catch (Error $e) {}'
             'try { callmethod("Layer.addDataSet", $l, [10, 10], 0xff0000, new stdClass); } catch (Error $e) {}'
             'try { callmethod("Layer.addDataSet", "\\$\\$pointer\\$\\$class Layer * __ptr64@10", [10], 0xff0000, "a"); }'
             ' catch (Error $e) {}'
             'callmethod("Layer.addDataSet", $l, [10, 10], 0xff0000, "a");'
             'echo callmethod("Layer.getDataSetCount", $l), "\\n";'
             'echo callmethod("XYChart.makeChart2", $c, 0); callmethod("BaseChart.destroy", $c);')
try:
    count, _, picture = after.partition(b"\n")
    assert count == b"1", count
    image = Image.open(io.BytesIO(picture)).convert("RGB")
    # Two full-height bars: the middle of each slot is red.
    assert image.getpixel((35, 40)) == (0xff, 0, 0), image.getpixel((35, 40))
    assert image.getpixel((85, 40)) == (0xff, 0, 0), image.getpixel((85, 40))
    passed += 1
except Exception as e:  # noqa: BLE001 - report any decoding problem as a failure
    failures.append("chart after a caught error: %r" % e)


def lone_module(folder, beside=None):
    """A copy of the module alone in folder, optionally with a file posing
    as the library beside it; runs php without the loader path."""
    copy = os.path.join(folder, "phpplotwr.so")
    with open(module, "rb") as src, open(copy, "wb") as dst:
        dst.write(src.read())
    if beside is not None:
        with open(os.path.join(folder, "libplotwr.so.5"), "wb") as f:
            f.write(beside)
    env = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
    command = [php, "-n", "-d", "extension=" + copy, "-d", "display_errors=stderr"]
    listed = subprocess.run(command + ["-m"], capture_output=True, text=True, env=env)
    called = subprocess.run(command + ["-r", 'try { callmethod("getVersion"); echo "called"; }'
                                       ' catch (Error $e) { echo "caught: ", $e->getMessage(); }'],
                            capture_output=True, text=True, env=env)
    return listed, called


# Without the library PHP still starts: the module is listed with a warning
# giving the loader's reason, and callmethod throws that reason.
with tempfile.TemporaryDirectory() as alone:
    listed, called = lone_module(alone)
    beside = "%s/libplotwr.so.5" % alone
    reason = "libplotwr.so.5: cannot open shared object file: No such file or directory"
    warning = 'Warning: Error loading "%s" [%s]' % (beside, reason)
    thrown = 'caught: Error loading "%s" [%s]' % (beside, reason)
    if (listed.returncode == 0 and "Plotwright PHP API" in listed.stdout.splitlines() and warning in listed.stderr
            and called.returncode == 0 and called.stdout == thrown):
        passed += 1
    else:
        failures.append("start-up without the library: %r %r %r" % (listed, called.stdout, called.stderr))

# A file beside the module that is no library: its own reason is told, not
# the search's.
with tempfile.TemporaryDirectory() as alone:
    listed, called = lone_module(alone, beside=b"not a library\n")
    beside = "%s/libplotwr.so.5" % alone
    if (listed.returncode == 0 and 'Error loading "%s" [%s: ' % (beside, beside) in listed.stderr
            and "cannot open shared object file" not in called.stdout
            and called.stdout.startswith('caught: Error loading "%s" [%s: ' % (beside, beside))):
        passed += 1
    else:
        failures.append("start-up with a broken library: %r %r" % (listed.stderr, called.stdout))

# A library without the entry point: the binding's reason, and the module
# still loads.
with tempfile.TemporaryDirectory() as alone:
    source = os.path.join(alone, "empty.c")
    with open(source, "w") as f:
        f.write("int notTheEntryPoint(void) { return 0; }\n")
    built = os.path.join(alone, "empty.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-o", built, source], check=True)
    with open(built, "rb") as f:
        listed, called = lone_module(alone, beside=f.read())
    text = 'Error binding to "runMethod" in "libplotwr.so.5" [%s/libplotwr.so.5: undefined symbol: runMethod]' % alone
    if listed.returncode == 0 and text in listed.stderr and called.stdout == "caught: " + text:
        passed += 1
    else:
        failures.append("start-up with a library lacking runMethod: %r %r" % (listed.stderr, called.stdout))

for f in failures:
    print(f)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
