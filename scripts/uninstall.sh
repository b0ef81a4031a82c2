#!/usr/bin/env bash
# Removes what `cmake --install BUILD_DIR --prefix PREFIX` puts under PREFIX: the files are
# found by installing into a scratch folder first, so that the list is the installation's
# own, whatever was installed there before or by hand. Only the files go, and the folders
# of VOXTELA's own (share/voxtela) once empty; shared folders stay.
#   uninstall.sh PREFIX BUILD_DIR
set -euo pipefail
prefix=${1:?usage: uninstall.sh PREFIX BUILD_DIR}
build=${2:?usage: uninstall.sh PREFIX BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
removed=0
while IFS= read -r -d '' file; do
    installed=$prefix/${file#./}
    if [[ -e $installed || -L $installed ]]; then
        rm -f -- "$installed"
        removed=$((removed + 1))
    fi
done < <(cd "$stage/$prefix" && find . \( -type f -o -type l \) -print0)
rmdir -- "$prefix/share/voxtela" 2>/dev/null || true
echo "removed $removed files from $prefix"
