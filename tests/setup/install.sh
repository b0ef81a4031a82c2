#!/usr/bin/env bash
# cmake --install into a scratch prefix puts every piece in its place: the three programs,
# which run from there, the sample datasets, a desktop entry that validates and names the
# installed program and icon, the icon at both sizes, and a man page per program that man
# renders without a warning.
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
# The installed batch tool finds the installed datasets from their folder.
(cd "$prefix/share/voxtela" && "$prefix/bin/voxtela-batch" union pdat1 >/dev/null) ||
    fail "the installed voxtela-batch cannot compute the union of the installed pdat1"

entry=$prefix/share/applications/voxtela.desktop
[[ -f "$entry" ]] || fail "no desktop entry"
problems=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry does not validate: $problems"
[[ -z "$problems" ]] || fail "desktop-file-validate warns: $problems"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ -x "$prefix/bin/$exec_name" ]] || fail "the entry runs '$exec_name', which is not installed"
for size in 32 64; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [[ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" == "PNG ${size}x${size}" ]] ||
        fail "no ${size}x${size} PNG icon named $icon_name"
done

for page in voxtela voxtela-replay voxtela-batch; do
    file=$prefix/share/man/man1/$page.1
    [[ -f "$file" ]] || fail "no man page for $page"
    text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$prefix/man.err") || fail "man cannot render $page.1"
    [[ ! -s "$prefix/man.err" ]] || fail "man warns about $page.1: $(cat "$prefix/man.err")"
    grep -q "^NAME" <<<"$text" && grep -q "$version" <<<"$text" ||
        fail "the man page of $page has no NAME section or version"
done
echo "install check passed"
