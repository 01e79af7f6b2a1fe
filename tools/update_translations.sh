#!/usr/bin/env bash
# Collects every text of the game into translations/reppora_en.ts with
# lupdate: the Qt code's tr() and QT_TRANSLATE_NOOP texts and the plain
# code's GameText::tr texts. New texts come in unfinished, texts no longer in
# the code are marked vanished; translate them in Qt Linguist (linguist6)
# or in the file itself. With a file argument, updates that file instead
# (the suite's check runs it on a copy).
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-translations/reppora_en.ts}
lupdate=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate ]] || lupdate=$(command -v lupdate)
folders=(core field rules companion versus opponent draw sound records platform game replays harness duel menus shell)
"$lupdate" -silent -locations none -source-language ja -target-language en \
  -tr-function-alias Q_DECLARE_TR_FUNCTIONS+=GAME_TEXT_CONTEXT \
  -I . -extensions cpp,h "${folders[@]}" -ts "$ts"
