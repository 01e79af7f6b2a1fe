#!/usr/bin/env bash
# Fails when an #include between the game's folders points anywhere but down,
# or climbs out of its folder with "../" (which the build's rooms cannot see).
# The table below is the architecture: each folder and the folders it may
# include besides itself. tests/, tools/ and bench/ stand above everything and
# may include any folder.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]=""
  [field]="core"
  [draw]="core field records"                        # the ranking screen shows the top ten
  [rules]="core field draw sound"                   # a piece's step draws it and plays effects
  [companion]="core field"
  [versus]="core field"
  [opponent]="core field"
  [records]="core platform"                          # the window's size in the data file watches its frame
  [sound]="core"
  [platform]="core"
  [game]="core field rules draw companion records sound"
  [replays]="core game records sound opponent"      # a watched replay runs the same tick; a match names its levels
  [harness]="core records sound replays opponent platform"  # the demo format reads with the replay's words; its scratch copy of the data file; a key event names its player
  [duel]="core field draw records platform game versus opponent companion"  # a match: two games, their players, her lines and the versus frame
  [menus]="core platform records sound"             # the menus and dialogs, their settings in reppora.ini
  [shell]="core field rules draw companion records sound game platform replays harness versus duel menus"
)

status=0
while IFS=: read -r file line text; do
  echo "$file:$line: an include may not climb with ../ ($text)"
  status=1
done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' \
           "${!allowed[@]}" tests tools bench || true)

for folder in "${!allowed[@]}"; do
  [[ -d $folder ]] || continue
  while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%/*}
    [[ $target == "$folder" ]] && continue
    [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
    echo "$file:$line: $folder/ may not include $target/ ($text)"
    status=1
  done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "[a-z_]*/' "$folder" || true)
done
exit $status
