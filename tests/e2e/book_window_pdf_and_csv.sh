#!/usr/bin/env bash
# The calculation book's window from the main window's 計算書一括, driven by keys as a user
# without a mouse would: three saved cases added together through the file dialog (their
# names typed), the CSV and the PDF written through their save dialogs, Escape closes. The
# CSV file is the very file korvane-calc --book-csv writes for those files on that date, and
# the PDF is archival and holds the text korvane-calc --book writes for them.
source "$(dirname "$0")/e2e_lib.sh"
korvane=$1
calc=$2

readonly BOOK_BUTTON=(590 303)
readonly BOOK_CAPTION="Korvane for Win [ 計算書一括 ]"
readonly ADD_DIALOG_CAPTION="計算書に加えるデータファイル"
readonly CSV_DIALOG_CAPTION="CSV出力"
readonly PDF_DIALOG_CAPTION="PDF出力"
readonly CASES="$(dirname "$0")/../golden/cases"
readonly NAMES=(light_concrete_1.fdt refused_negative_other_load.fdt fails_every_check.fdt)

wait_for_file() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  e2e_fail "no file $1"
}

# Saves through the dialog that the key opens, under the typed name.
save_through() {
  local key=$1 caption=$2 name=$3
  e2e_key "$key"
  e2e_wait_focused_window "$caption" >/dev/null || exit 1
  e2e_key ctrl+a
  e2e_type "$name"
  e2e_key Return
  e2e_wait_gone "$caption"
  wait_for_file "$E2E_TMP/$name"
}

# The dialogs start in the home folder, which is the test's own.
files=()
for name in "${NAMES[@]}"; do
  cp "$CASES/$name" "$E2E_TMP/$name"
  files+=("$E2E_TMP/$name")
done

e2e_start_display
e2e_start_korvane "$korvane"

e2e_click "$MAIN_WIN" "${BOOK_BUTTON[@]}"
book=$(e2e_wait_focused_window "$BOOK_CAPTION") || exit 1

e2e_key alt+a
e2e_wait_focused_window "$ADD_DIALOG_CAPTION" >/dev/null || exit 1
e2e_type "\"${NAMES[0]}\" \"${NAMES[1]}\" \"${NAMES[2]}\""
e2e_key Return
e2e_wait_gone "$ADD_DIALOG_CAPTION"
e2e_wait_focus "$book"
# The rows are calculated as they come; the outputs' keys wait until they are there.
sleep 0.5
[ -n "${E2E_SHOTS:-}" ] && e2e_shot "$book" "$E2E_SHOTS/book-window.png"

save_through alt+c "$CSV_DIALOG_CAPTION" book.csv
[ "$(head -c 3 "$E2E_TMP/book.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  e2e_fail "the CSV file does not start with the byte-order mark"
date=$(head -n 1 "$E2E_TMP/book.csv" | tr -d '\r' |
  sed -n 's|^\xEF\xBB\xBF計算書一覧,\([0-9]\{4\}/[0-9][0-9]/[0-9][0-9]\)$|\1|p')
[ -n "$date" ] || e2e_fail "the CSV file is not headed with the summary's name and the date"
# (korvane-calc exits 2: one case is refused by the pre-check.)
"$calc" --book-csv "$E2E_TMP/calc.csv" --date "$date" "${files[@]}" >/dev/null
cmp -s "$E2E_TMP/calc.csv" "$E2E_TMP/book.csv" ||
  e2e_fail "the window's CSV file differs from korvane-calc --book-csv for the same files"

e2e_wait_focus "$book"
save_through alt+f "$PDF_DIALOG_CAPTION" book.pdf
pdfinfo -meta "$E2E_TMP/book.pdf" | grep -q 'pdfaid:part="1"' ||
  e2e_fail "the book's PDF does not claim PDF/A-1b"
[ "$(pdfinfo "$E2E_TMP/book.pdf" | sed -n 's/^Pages: *//p')" = 3 ] ||
  e2e_fail "the book has not the summary and two sheets"
# Both print today's date in the footers.
"$calc" --book "$E2E_TMP/calc.pdf" "${files[@]}" >/dev/null
diff <(pdftotext -raw "$E2E_TMP/book.pdf" -) <(pdftotext -raw "$E2E_TMP/calc.pdf" -) ||
  e2e_fail "the window's PDF differs in text from korvane-calc --book for the same files"

[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/book.pdf" "$E2E_SHOTS/"

e2e_wait_focus "$book"
e2e_key Escape
e2e_wait_gone "$BOOK_CAPTION"
echo "ok"
