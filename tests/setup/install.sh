#!/usr/bin/env bash
# cmake --install into a scratch prefix puts every piece in its place: the three programs,
# which run from there and find the installed samples from any folder, the sample datasets,
# a desktop entry and AppStream metainfo that validate and name the installed program and
# icon, the icon at every size with a clear background, and a man page per program that man
# renders without a warning. The uninstall script then takes every file away again.
#   install.sh SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
source_dir=$1
build=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$prefix/install.log")"

for program in voxtela voxtela-replay voxtela-batch; do
    [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed"
done
cmp -s "$source_dir/data/poly.dat" "$prefix/share/voxtela/poly.dat" ||
    fail "share/voxtela/poly.dat is not the sample file"
[[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/voxtela" --version)" == "voxtela $version" ]] ||
    fail "the installed voxtela does not say its version"
# Started in a folder without poly.dat, as from the desktop's menu in the home folder, the
# installed programs find the installed samples.
elsewhere=$prefix/elsewhere
mkdir "$elsewhere"
(cd "$elsewhere" && "$prefix/bin/voxtela-batch" union pdat1 >/dev/null) ||
    fail "the installed voxtela-batch cannot compute the union of the installed pdat1"
printf 'key f\ntype pdat1\nkey Enter\nkey Space\nkey w\ntype pair.dat\nkey Enter\nkey Esc\n' \
    >"$elsewhere/load.replay"
(cd "$elsewhere" && "$prefix/bin/voxtela-replay" load.replay) ||
    fail "the installed voxtela-replay could not run a script that loads pdat1"
[[ "$(head -n 1 "$elsewhere/pair.dat" 2>/dev/null)" == 4 ]] ||
    fail "the installed voxtela-replay did not load the installed pdat1 and write it back"
rm -rf "$elsewhere"

entry=$prefix/share/applications/voxtela.desktop
[[ -f "$entry" ]] || fail "no desktop entry"
problems=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry does not validate: $problems"
[[ -z "$problems" ]] || fail "desktop-file-validate warns: $problems"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ -x "$prefix/bin/$exec_name" ]] || fail "the entry runs '$exec_name', which is not installed"
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [[ "$(identify -format '%m %wx%h %A' "$icon" 2>/dev/null)" == "PNG ${size}x${size} True" ]] ||
        fail "no ${size}x${size} PNG icon with transparency named $icon_name"
    # Its corner is clear, its outline of polygon A is not.
    [[ "$(convert "$icon" -format '%[fx:p{0,0}.a] %[fx:p{w*6/64,h*6/64}.a]' info:)" == "0 1" ]] ||
        fail "the ${size}x${size} icon is not clear around its drawing"
done
problems=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
    fail "the AppStream metainfo does not validate: $problems"
launched=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$prefix"/share/metainfo/*.metainfo.xml)
[[ "$launched" == "$(basename "$entry")" ]] ||
    fail "the metainfo launches '$launched', not the installed $(basename "$entry")"

for page in voxtela voxtela-replay voxtela-batch; do
    file=$prefix/share/man/man1/$page.1
    [[ -f "$file" ]] || fail "no man page for $page"
    text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$prefix/man.err") || fail "man cannot render $page.1"
    [[ ! -s "$prefix/man.err" ]] || fail "man warns about $page.1: $(cat "$prefix/man.err")"
    grep -q "^NAME" <<<"$text" && grep -q "$version" <<<"$text" ||
        fail "the man page of $page has no NAME section or version"
done
bash "$source_dir/scripts/uninstall.sh" "$prefix" "$build" >/dev/null ||
    fail "the uninstall script failed"
left=$(cd "$prefix" && find . \( -type f -o -type l \) ! -name install.log ! -name man.err)
[[ -z "$left" ]] || fail "the uninstall script left: $left"
echo "install check passed"
