#!/usr/bin/env bash
# The installed Plattenkiste as a user and a packager meet it, over the build of
# scripts/test.sh: `cmake --install` into a temporary prefix, the programs started from there,
# the desktop files and the AppStream data validated, and the Debian package made with cpack,
# its file list and dependencies checked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
[ -f build/CMakeCache.txt ] || cmake --preset default
cmake --build build -j2

work=$(mktemp -d)
main_pid=
cleanup() {
  [ -z "$main_pid" ] || kill -KILL "$main_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install check failed: $*" >&2
  exit 1
}
prefix=$work/prefix
cmake --install build --prefix "$prefix" >"$work/install.log"

echo "== the installed tree"
programs="Plattenkiste PlattenkistePU PlattenkisteSTT pkctl pkplayer"
[ "$(ls "$prefix/lib/plattenkiste" | sort | xargs)" = "$(echo $programs | xargs -n1 | sort | xargs)" ] ||
  fail "lib/plattenkiste holds $(ls "$prefix/lib/plattenkiste" | xargs), not $programs"
for link in plattenkiste pkctl; do
  [ -L "$prefix/bin/$link" ] && [ -x "$prefix/bin/$link" ] || fail "bin/$link is no link to a program"
  [[ $(readlink "$prefix/bin/$link") != /* ]] || fail "bin/$link is an absolute link"
done

echo "== pkctl from bin/"
"$prefix/bin/pkctl" --version
"$prefix/bin/pkctl" --help >"$work/help.txt"
grep -q -- "--data-path" "$work/help.txt" || fail "pkctl --help names no --data-path"
grep -q '^\.TH PKCTL "1"' "$prefix/share/man/man1/pkctl.1" || fail "no manual page for pkctl"
grep -q 'data\\-path' "$prefix/share/man/man1/pkctl.1" || fail "the manual page lacks pkctl's options"

echo "== bash completion"
completion=$prefix/share/bash-completion/completions/pkctl
completed=$(PATH="$prefix/bin:$PATH" bash -c '
  source "$1"
  COMP_WORDS=(pkctl ver); COMP_CWORD=1; _pkctl; echo "${COMPREPLY[*]}"
  COMP_WORDS=(pkctl --data-path /tmp --y); COMP_CWORD=3; _pkctl; echo "${COMPREPLY[*]}"' _ "$completion")
[ "$completed" = $'version\n--yes' ] || fail "the completion offered: $completed"

echo "== desktop entries, icon, AppStream data"
for entry in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry"
  grep -q "^Icon=plattenkiste$" "$entry" || fail "$entry has no icon"
  # Every command the entry runs is a program of this prefix.
  while IFS= read -r command; do
    program=${command#Exec=}
    program=${program%% *}
    [[ $program == "$prefix/lib/plattenkiste/"* && -x $program ]] || fail "$entry runs $program"
  done < <(grep '^Exec=' "$entry")
done
[ "$(ls "$prefix"/share/applications/*.desktop | wc -l)" -eq 3 ] || fail "not three desktop entries"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/plattenkiste.png" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/plattenkiste.svg" ] || fail "no scalable icon"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

echo "== Plattenkiste from bin/, offscreen, and the forwarder starting it from its folder"
mkdir -p "$work/appdata" "$work/run"
chmod 700 "$work/run"
run_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u ALLUSERSPROFILE APPDATA="$work/appdata"
  XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen)
answers() {  # the main program's interface window answers code 100 with its version digits
  local answer
  for _ in $(seq 100); do
    answer=$("${run_env[@]}" "$prefix/bin/pkctl" wmsapi 100 2>/dev/null || true)
    [[ $answer =~ ^[1-9][0-9]*$ ]] && return 0
    sleep 0.2
  done
  return 1
}
alive() {  # a process that has not ended (a zombie has)
  [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null
}
end_main() {  # SIGTERM closes the program the regular way
  kill -TERM "$main_pid"
  for _ in $(seq 75); do
    alive "$main_pid" || break
    sleep 0.2
  done
  alive "$main_pid" && fail "Plattenkiste did not end on SIGTERM"
  main_pid=
}
"${run_env[@]}" "$prefix/bin/plattenkiste" /TRAY 2>"$work/main.err" &
main_pid=$!
started=$main_pid
answers || fail "the installed Plattenkiste did not answer: $(cat "$work/main.err")"
end_main
wait "$started" || fail "Plattenkiste ended with status $?: $(cat "$work/main.err")"
"${run_env[@]}" "$prefix/lib/plattenkiste/PlattenkistePU" /TRAY
answers || fail "PlattenkistePU did not start Plattenkiste"
for proc in /proc/[0-9]*; do
  [ "$(readlink "$proc/exe" 2>/dev/null)" = "$prefix/lib/plattenkiste/Plattenkiste" ] && main_pid=${proc#/proc/}
done
[ -n "$main_pid" ] || fail "no Plattenkiste from the prefix runs"
end_main

echo "== the Debian package"
rm -f build/plattenkiste_*.deb
(cd build && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls build/plattenkiste_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
for file in ./usr/bin/plattenkiste ./usr/bin/pkctl ./usr/share/man/man1/pkctl.1 \
  ./usr/share/bash-completion/completions/pkctl ./usr/share/applications/plattenkiste.desktop \
  ./usr/share/metainfo/io.github.plattenkiste.Plattenkiste.metainfo.xml; do
  grep -qxF "$file" "$work/files.txt" || fail "$deb lacks $file"
done
for program in $programs; do
  grep -qxF "./usr/lib/plattenkiste/$program" "$work/files.txt" || fail "$deb lacks $program"
done
packaged=$(sed -n 's#^\./usr/lib/plattenkiste/\(.\+\)$#\1#p' "$work/files.txt" | sort | xargs)
[ "$packaged" = "$(echo $programs | xargs -n1 | sort | xargs)" ] ||
  fail "$deb carries in usr/lib/plattenkiste: $packaged"
if grep -Ei 'bench|_tests?$|/tests?/|fuzz|docs_screenshots|baseline' "$work/files.txt"; then
  fail "$deb carries benchmarks, tests or tools"
fi
dpkg-deb -x "$deb" "$work/deb"
grep -q "^Exec=/usr/lib/plattenkiste/PlattenkistePU$" "$work/deb/usr/share/applications/plattenkiste.desktop" ||
  fail "the packaged entry does not start /usr/lib/plattenkiste/PlattenkistePU"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libmpv qt6-qpa-plugins; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
# apt resolves the package's dependencies without installing it.
apt-get install --simulate --no-install-recommends "./$deb" >"$work/apt.log" ||
  { cat "$work/apt.log"; fail "apt cannot install $deb"; }
echo "$deb: $(wc -l <"$work/files.txt") entries, depends on $depends"
