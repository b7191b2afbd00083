#!/usr/bin/env bash
# The layout check: every C++ file of the tree is laid out as .clang-format says. With --fix, lays
# them out instead (make format).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(find app bench career core fuzz gen market persist screenshots shell sound tests tools ui world \
                          -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --fix ]; then
  exec clang-format-14 -i "${files[@]}"
fi
clang-format-14 --dry-run --Werror "${files[@]}"
echo "${#files[@]} files laid out as .clang-format says"
