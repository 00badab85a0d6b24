#!/usr/bin/env bash
# The README's table of TavixInfo's methods and which of them answer so far: selectors from the
# message table (info/InfoMessageTable.cpp), answering ones from the {selector, handler} rows of
# the area tables in info/. With --update, rewrites the table in README.md.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

answered=$(awk '/InfoMethodRow k[A-Za-z]*\[\] = \{/ { on = 1; next } on && /^\};/ { on = 0 } on' "$here"/info/*.cpp |
  grep -o '{ *[0-9]*,' | tr -d '{, ' | tr '\n' ' ')

table() {
  echo '| Selector | Method | Answers |'
  echo '|---:|---|---|'
  awk -v answered=" $answered" 'BEGIN { n = 0 }
    /^ *"/ && !/"xtra / {
      line = $0
      sub(/^ *"/, "", line)
      split(line, words, " ")
      yes = index(answered, " " n " ") ? "yes" : "not yet"
      printf "| %d | %s | %s |\n", n, words[1], yes
      n++
    }' "$here/info/InfoMessageTable.cpp"
}

if [ "${1:-}" = --update ]; then
  table > "$here/build-method-table.tmp"
  awk -v file="$here/build-method-table.tmp" '
    /<!-- methods -->/ { print; while ((getline row < file) > 0) print row; skip = 1; next }
    /<!-- \/methods -->/ { skip = 0 }
    !skip' "$here/README.md" > "$here/README.md.tmp"
  mv "$here/README.md.tmp" "$here/README.md"
  rm -f "$here/build-method-table.tmp"
else
  table
fi
