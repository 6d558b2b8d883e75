#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on small unpacked trees: each tree holds one good C++ file
# and the case's file; the check must accept or refuse the tree as the case says.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_spdx.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lic='SPDX-License-Identifier: GPL-3.0-or-later'
failures=0

# name | path | content | expected
while IFS='|' read -r name path content expected; do
  tree="$work/$name"
  mkdir -p "$tree/src" "$tree/$(dirname "$path")"
  printf '// %s\nint ok;\n' "$lic" > "$tree/src/ok.cpp"
  printf '%b' "$content" > "$tree/$path"
  if "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: the check said $got, expected $expected" >&2
    failures=$((failures + 1))
  fi
done <<CASES
cpp_line|src/a.cpp|// $lic\nint a;\n|pass
cpp_missing|src/a.cpp|int a;\n|fail
header_hash_style|src/a.h|# $lic\n|fail
cpp_line_second|src/a.cpp|// a file\n// $lic\n|fail
other_licence|src/a.cpp|// SPDX-License-Identifier: GPL-3.0-only\n|fail
shell_after_shebang|scripts/a.sh|#!/bin/sh\n# $lic\necho\n|pass
shell_without_shebang|scripts/common.sh|# $lic\n|pass
shell_missing|scripts/a.sh|#!/bin/sh\necho\n|fail
cmake_lists|src/CMakeLists.txt|# $lic\nadd_library(a)\n|pass
cmake_lists_missing|src/CMakeLists.txt|add_library(a)\n|fail
cmake_module_missing|tools/x.cmake|message(x)\n|fail
python_missing|tools/a.py|#!/usr/bin/python3\nprint()\n|fail
extensionless_script_missing|.ci/run|#!/bin/sh\nexec true\n|fail
build_folder_ignored|build/gen/moc_a.cpp|int a;\n|pass
cmake_build_folder_ignored|obj-x86_64-linux-gnu/a.cpp|int a;\n|pass
data_file_ignored|resources/a.fig|int a;\n|pass
CASES

# A tree without any source is refused rather than reported as clean.
mkdir -p "$work/empty/resources"
echo data > "$work/empty/resources/a.fig"
if "$check" "$work/empty" >/dev/null 2>&1; then
  echo "FAIL empty: a tree without sources passed" >&2
  failures=$((failures + 1))
fi

exit $((failures > 0))
