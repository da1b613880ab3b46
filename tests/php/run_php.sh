#!/usr/bin/env bash
# Runs the PHP checks with a built module (an unsanitized one: the engine
# loads modules with RTLD_DEEPBIND, which the sanitizer runtime refuses).
set -euo pipefail
python="$1"; php="$2"; module="$3"
exec "$python" "$(dirname "$0")/php_module_check.py" "$php" "$module"
