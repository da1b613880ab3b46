"""A Python ctypes host of the script bridge: its own converter table over
Python values, then calls by script name; the PNG is decoded with PIL."""
import ctypes
import io
import os
import sys

from PIL import Image

lib = ctypes.CDLL(os.path.realpath(sys.argv[1]))

VP = ctypes.c_void_p
INT, DBL = ctypes.c_int, ctypes.c_double
CHARP = ctypes.POINTER(ctypes.c_char)


class Table(ctypes.Structure):
    _fields_ = [
        ("toDouble", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(DBL))),
        ("toInt", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(INT))),
        ("toBool", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(INT))),
        ("toString", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(CHARP))),
        ("freeString", ctypes.CFUNCTYPE(None, CHARP)),
        ("toStringArray", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(ctypes.POINTER(CHARP)), ctypes.POINTER(INT))),
        ("freeStringArray", ctypes.CFUNCTYPE(None, ctypes.POINTER(CHARP), INT)),
        ("toDoubleArray", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(ctypes.POINTER(DBL)), ctypes.POINTER(INT))),
        ("freeDoubleArray", ctypes.CFUNCTYPE(None, ctypes.POINTER(DBL), INT)),
        ("toIntArray", ctypes.CFUNCTYPE(INT, VP, ctypes.POINTER(ctypes.POINTER(INT)), ctypes.POINTER(INT))),
        ("freeIntArray", ctypes.CFUNCTYPE(None, ctypes.POINTER(INT), INT)),
        ("setDouble", ctypes.CFUNCTYPE(INT, DBL, VP)),
        ("setInt", ctypes.CFUNCTYPE(INT, INT, VP)),
        ("setBool", ctypes.CFUNCTYPE(INT, INT, VP)),
        ("setString", ctypes.CFUNCTYPE(INT, ctypes.c_char_p, VP)),
        ("setBinary", ctypes.CFUNCTYPE(INT, CHARP, INT, VP)),
        ("setDoubleArray", ctypes.CFUNCTYPE(INT, ctypes.POINTER(DBL), INT, VP)),
    ]


# Host values are indices into this list; blocks handed out stay alive here
# until the library gives them back.
values = []
lent = {}
results = {}


def value(v):
    return values[v]


def lend(block):
    lent[ctypes.addressof(block)] = block
    return block


def give_back(pointer):
    address = ctypes.cast(pointer, VP).value
    assert address in lent, "a block came back that was never lent"
    del lent[address]


def to_double(v, out):
    x = value(v)
    if not isinstance(x, (int, float)):
        return 0
    out[0] = float(x)
    return 1


def to_int(v, out):
    x = value(v)
    if not isinstance(x, (int, float)):
        return 0
    out[0] = int(x)
    return 1


def to_string(v, out):
    x = value(v)
    if not isinstance(x, str):
        return 0
    block = lend(ctypes.create_string_buffer(x.encode()))
    out[0] = ctypes.cast(block, CHARP)
    return 1


def free_string(p):
    give_back(p)


def to_double_array(v, out, count):
    x = value(v)
    if not isinstance(x, list):
        return 0
    block = lend((DBL * max(len(x), 1))(*x))
    out[0] = ctypes.cast(block, ctypes.POINTER(DBL))
    count[0] = len(x)
    return 1


def free_double_array(p, count):
    give_back(p)


def setter(kind):
    def store(x, r):
        results[r] = (kind, x)
        return 1
    return store


def set_string(text, r):
    results[r] = ("string", None if text is None else text.decode())
    return 1


def set_binary(data, length, r):
    results[r] = ("binary", ctypes.string_at(data, length))
    return 1


def set_double_array(p, count, r):
    results[r] = ("doubles", [p[i] for i in range(count)])
    return 1


def refuse(*args):
    return 0


table = Table(
    Table._fields_[0][1](to_double), Table._fields_[1][1](to_int), Table._fields_[2][1](to_int),
    Table._fields_[3][1](to_string), Table._fields_[4][1](free_string), Table._fields_[5][1](refuse),
    Table._fields_[6][1](lambda p, n: None), Table._fields_[7][1](to_double_array),
    Table._fields_[8][1](free_double_array), Table._fields_[9][1](refuse), Table._fields_[10][1](lambda p, n: None),
    Table._fields_[11][1](setter("double")), Table._fields_[12][1](setter("int")),
    Table._fields_[13][1](setter("bool")), Table._fields_[14][1](set_string), Table._fields_[15][1](set_binary),
    Table._fields_[16][1](set_double_array))

lib.runMethod.restype = ctypes.c_int
lib.runMethod.argtypes = [ctypes.POINTER(Table), INT, ctypes.POINTER(VP), VP, ctypes.c_char_p]


def call(name, *args):
    """Returns (ok, result or error text)."""
    # Host values are their index in values; index 0 would read as null.
    values[:] = [None, name] + list(args)
    argv = (VP * (len(values) - 1))(*range(1, len(values)))
    result_slot = 424242
    results.pop(result_slot, None)
    error = ctypes.create_string_buffer(1024)
    ok = lib.runMethod(ctypes.byref(table), len(values) - 1, argv, result_slot, error)
    assert not lent, "blocks not given back: %d" % len(lent)
    if not ok:
        return False, error.value.decode()
    return True, results.get(result_slot, (None, None))[1]


checks = 0


def check(actual, expected):
    global checks
    assert actual == expected, (actual, expected)
    checks += 1


check(call("getVersion"), (True, 83951617))
check(call("getVersion", 1), (False, "Wrong number of arguments; expecting 0 but received 1"))
check(call("No.such"), (False, "unknown method No.such"))
ok, canvas = call("DrawArea.create")
check(ok, True)
check(canvas.startswith("$$pointer$$class DrawArea * __ptr64@"), True)
check(call("DrawArea.setSize", canvas, 30, 20, 0x336699), (True, None))
check(call("DrawArea.getWidth", canvas), (True, 30))
check(call("DrawArea.rect", canvas, 5, 5, 14, 9, 0xff0000, 0xff0000, 0), (True, None))
ok, png = call("DrawArea.outPNG2", canvas)
image = Image.open(io.BytesIO(png)).convert("RGB")
check(image.size, (30, 20))
check(image.getpixel((0, 0)), (0x33, 0x66, 0x99))
check(image.getpixel((10, 7)), (0xff, 0, 0))
check(call("bSearch", [1.0, 2.0, 3.0], 2.5), (True, 1.5))
ok, series = call("ArrayMath.create", [4.0, 1.0, 3.0])
check(call("ArrayMath.add2", series, 1.0), (True, series))
check(call("ArrayMath.result", series), (True, [5.0, 2.0, 4.0]))
check(call("ArrayMath.destroy", series), (True, None))
check(call("ArrayMath.max", series), (False, "Error converting object pointer to type class ArrayMath * __ptr64"))
check(call("DrawArea.destroy", canvas), (True, None))
check(call("DrawArea.getWidth", canvas), (False, "Error converting object pointer to type class DrawArea * __ptr64"))
print("%d passed, 0 failed" % checks)
