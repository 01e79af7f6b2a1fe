#!/usr/bin/env bash
# Every text of the game has a finished English translation: lupdate, run on
# a copy of translations/reppora_en.ts over the code as it is, changes
# nothing (no text of the code is missing from the file, none of the file's
# is gone from the code), and no entry is unfinished, vanished, obsolete or
# empty. A translation keeps the %1, %2, ... of its source, and no Japanese
# text of the code is left unmarked.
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

# A Japanese text in the code that is not marked for the translation tools
# stays Japanese in English. Not texts: the font names, the files' names and
# what the data file and the names keep, and the language's own name. A line
# that goes on with a text begun above it is the text's.
unmarked=$(cd "$SOURCE" && grep -rnP --include='*.cpp' --include='*.h' '"[^"]*[\x{3000}-\x{30ff}\x{4e00}-\x{9fff}\x{ff01}-\x{ff5e}]' \
    core field rules companion versus opponent draw sound records platform game replays harness duel menus shell |
  grep -vP '^[^:]+:[0-9]+:\s*(//|")' |
  grep -vP 'GameText::tr\(|\btr\(|QT_TRANSLATE_NOOP|QT_TR_NOOP|translate\(' |
  grep -vP 'kFont(Pop|Maru|MaruFixed) =|kDataFileName =|\.(wav|mid|sf2|pcm)\b|"？"|"\\x81\\x48"|"だよん"|"順位表"|"日本語"' || true)
if [[ -n $unmarked ]]; then
  echo "Japanese texts not marked for translation (GameText::tr, tr, QT_TRANSLATE_NOOP):"
  echo "$unmarked"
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
