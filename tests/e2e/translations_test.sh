#!/usr/bin/env bash
# Every text of the game has a finished English translation: lupdate, run on
# a copy of translations/reppora_en.ts over the code as it is, changes
# nothing (no text of the code is missing from the file, none of the file's
# is gone from the code), and no entry is unfinished, vanished, obsolete or
# empty. A translation keeps the %1, %2, ... of its source.
#   translations_test.sh SOURCE
set -euo pipefail
SOURCE=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/translations-XXXXXX")
trap 'rm -rf "$work"' EXIT
ts=$SOURCE/translations/reppora_en.ts
cp "$ts" "$work/copy.ts"
bash "$SOURCE/tools/update_translations.sh" "$work/copy.ts" > "$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log"
  exit 1
}

status=0
if [[ -s $work/lupdate.log ]]; then
  echo "lupdate had something to say:"
  cat "$work/lupdate.log"
  status=1
fi
if ! diff -u "$ts" "$work/copy.ts" > "$work/diff"; then
  echo "translations/reppora_en.ts is behind the code (run tools/update_translations.sh and translate):"
  cat "$work/diff"
  status=1
fi
if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$work/copy.ts"; then
  echo "entries above are not finished translations"
  status=1
fi

# How often each of %1 to %9 stands in a message's source and in its translation.
awk '
  function marks(text,   out, d, rest, n) {
    out = ""
    for (d = 1; d <= 9; d++) {
      rest = text; n = 0
      while ((i = index(rest, "%" d)) > 0) { n++; rest = substr(rest, i + 2) }
      out = out n " "
    }
    return out
  }
  /<source>/ { inSource = 1; source = "" }
  inSource { source = source $0 "\n" }
  /<\/source>/ { inSource = 0 }
  /<translation/ { inTranslation = 1; translation = "" }
  inTranslation { translation = translation $0 "\n" }
  /<\/translation>/ {
    inTranslation = 0
    if (marks(source) != marks(translation)) { printf "placeholders differ:\n%s%s", source, translation; bad = 1 }
  }
  END { exit bad }
' "$work/copy.ts" || status=1
exit $status
