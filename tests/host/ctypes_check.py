"""A Python ctypes host: loads the library, reads version and boot log."""
import ctypes
import os
import sys

lib_path = os.path.realpath(sys.argv[1])
lib = ctypes.CDLL(lib_path)
lib.ZOzava_getVersion.restype = ctypes.c_int
lib.ZOzava_getDescription.restype = ctypes.c_char_p

# The version the package is built as (argv[2], "major.minor.patch") in the
# top three bytes.
major, minor, patch = (int(part) for part in sys.argv[2].split("."))
assert lib.ZOzava_getVersion() >> 8 == (major << 16) | (minor << 8) | patch, lib.ZOzava_getVersion()
assert b"Plotwright" in lib.ZOzava_getDescription()
buf = ctypes.create_string_buffer(2048)
lib.ZOzava_getBootLog(buf)
lines = buf.value.decode().splitlines()
assert len(lines) == 1, lines
assert lines[0][19:] == "> Plotwright at %s started" % lib_path, lines[0]
print("1 passed, 0 failed")
