#!/bin/bash
# A real media index for the damage tests: pkctl indexes the indexing fixtures, then one row
# is changed into a shorter record (zero padding in its old slot), one into a longer one (its
# old slot becomes free) and one row is deleted.
#   make_media_index.sh <pkctl>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pkctl="$1"
tmp=/tmp/plattenkiste-fixture
rm -rf "$tmp"
mkdir -p "$tmp/Musik/Sampler" "$tmp/Musik/Live" "$tmp/data"
cp "$here/../indexing/artist_title.mp3" "$here/../indexing/only_title.ogg" "$tmp/Musik/"
cp "$here/../indexing/placeholder.flac" "$here/../indexing/ohne Tags.wav" "$tmp/Musik/Sampler/"
cp "$here/../indexing/drei Spuren.cue" "$tmp/Musik/Live/"
"$pkctl" --data-path "$tmp/data" index create Fixture "$tmp/Musik" >/dev/null
db="$tmp/data/index/Fixture.db"
row() { "$pkctl" db dump "$db" --json | python3 -c "
import json, sys
rows = {r['row']: r['values'] for r in json.load(sys.stdin)}
print(json.dumps(rows[int(sys.argv[1])]))" "$1"; }
values() { python3 -c "import json, sys; print(''.join(v + '\0' for v in json.loads(sys.argv[1])), end='')" "$1"; }
first=$(row 0)
mapfile -d '' v < <(values "$first")
"$pkctl" db update "$db" 0 "${v[0]:0:5}" "${v[1]}" "${v[2]}" "${v[3]}"
second=$(row 1)
mapfile -d '' v < <(values "$second")
"$pkctl" db update "$db" 1 "${v[0]} (länger)" "${v[1]}" "${v[2]}" "${v[3]}"
"$pkctl" db delete "$db" 3
cp "$db" "$here/media_index.db"
rm -rf "$tmp"
