#!/usr/bin/env bash
# The build enforces the arrows of tools/check_includes.sh: a header of a room
# that a room may include compiles with that room's include folders, and a
# header of a room above it does not.
#   room_arrows_test.sh BUILD SOURCE CXX
set -euo pipefail
BUILD=$1 SOURCE=$2 CXX=$3
eval "$(sed -n '/^declare -A allowed=(/,/^)/p' "$SOURCE/tools/check_includes.sh")"
work=$(mktemp -d "${TMPDIR:-/tmp}/room-arrows-XXXXXX")
trap 'rm -rf "$work"' EXIT

plainHeader() { ls "$SOURCE/$1"/*.h | { grep -v -E '/(qt|sdl)_[^/]*$' || true; } | head -1 | sed "s#^$SOURCE/##"; }
compiles() {  # compiles ROOM HEADER
  local flags=()
  while read -r dir; do [[ -n $dir ]] && flags+=(-I "$dir"); done < "$BUILD/rooms/$1.includes"
  printf '#include "%s"\n' "$2" > "$work/probe.cpp"
  (cd "$work" && "$CXX" -std=c++20 -fsyntax-only "${flags[@]}" probe.cpp 2> /dev/null)
}
# True when room `low` lies below room `high`, through the table's arrows.
below() {
  local low=$1 high=$2 r
  for r in ${allowed[$high]}; do
    [[ $r == "$low" ]] && return 0
    below "$low" "$r" && return 0
  done
  return 1
}

status=0
for room in "${!allowed[@]}"; do
  for other in "${!allowed[@]}"; do
    [[ $other == "$room" ]] && continue
    header=$(plainHeader "$other")
    # A room of Qt files only has no header to build without Qt's folders.
    [[ -z $header ]] && continue
    if [[ " ${allowed[$room]} " == *" $other "* ]] && ! compiles "$room" "$header"; then
      echo "$room/ may include $other/, but $header does not build there"; status=1
    elif below "$room" "$other" && compiles "$room" "$header"; then
      echo "$room/ lies below $other/, but $header builds there"; status=1
    fi
  done
done
exit $status
