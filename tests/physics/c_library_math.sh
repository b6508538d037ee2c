#!/usr/bin/env bash
# Fails when an archive calls one of the C library's transcendental functions. Bullet and the
# physics room must call ours (cmake/Bullet.cmake): glibc and musl round those functions
# differently now and then, and one ulp in a body's turn makes the desktop and the web part.
#   c_library_math.sh NM ARCHIVE...
set -euo pipefail
nm="$1"
shift
names='sin|cos|tan|sincos|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh'
names+='|exp|exp2|expm1|log|log2|log10|log1p|pow|cbrt|hypot'
found=$("$nm" -u "$@" | awk '{print $2}' | grep -Ex "($names)f?" | sort -u || true)
if [ -n "$found" ]; then
  echo "calls of the C library's transcendental functions in $*:" $found >&2
  exit 1
fi
