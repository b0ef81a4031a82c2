#!/usr/bin/env bash
# The package script's run list, read in its dry mode, brings every package whose files the
# window program's build and run use (the compiler and build tools, the headers of its
# objects, the libraries it links and loads, the fonts it reads), and none of the heavy
# packages that only the tests need.
#   deps_split.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dry_run() {
    bash "$source_dir/scripts/install-deps.sh" "$1" --dry-run
}
run_output=$(dry_run run) || fail "the dry run of the run list failed"
mapfile -t run_list < <(awk '$2 == "installed" || $2 == "missing" { print $1 }' <<<"$run_output")
mapfile -t test_list < <(dry_run test | awk '$2 == "installed" || $2 == "missing" { print $1 }')
[[ ${#run_list[@]} -gt 0 ]] || fail "the dry run printed no packages: $run_output"
[[ $(tail -n 1 <<<"$run_output") =~ ^would\ (install\ nothing|run:\ ) ]] ||
    fail "the dry run does not end with what it would do: $run_output"
for p in "${run_list[@]}"; do
    printf '%s\n' "${test_list[@]}" | grep -qx -- "$p" || fail "$p is in the run list but not the test list"
done

# The run list's packages with everything they depend on.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${run_list[@]}" | grep -v '^[ <]' | sort -u)

# The files the program's build and run use, as absolute paths outside the checkout.
used_files() {
    local inputs objects
    inputs=$(ninja -C "$build" -t inputs voxtela) || fail "ninja cannot list the program's inputs"
    grep '^/usr/' <<<"$inputs"
    mapfile -t objects < <(grep '\.o$' <<<"$inputs")
    ninja -C "$build" -t deps "${objects[@]}" | awk '$1 ~ /^\/usr\// { print $1 }'
    ldd "$build/apps/voxtela" | awk '$3 ~ /^\// { print $3 }'
    local tool
    for tool in "$(grep '^CMAKE_CXX_COMPILER:' "$build/CMakeCache.txt" | cut -d= -f2)" \
        "$(command -v cmake)" "$(command -v ninja)" "$(command -v make)"; do
        realpath "$tool"
    done
}
mapfile -t files < <(used_files | xargs realpath -m -s | sort -u)
[[ ${#files[@]} -gt 50 ]] || fail "only ${#files[@]} files found in the program's build"

# Their packages. A file dpkg does not know under its own path is looked up by the path its
# links lead to, and under /usr (the merged /lib).
owners() {
    sed 's/: \/.*//; s/, /\n/g' | sed 's/:.*//'
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -S "${files[@]}" >"$scratch/owners" 2>"$scratch/strays"
mapfile -t packages < <(owners <"$scratch/owners")
mapfile -t strays < <(sed -n 's/^dpkg-query: no path found matching pattern //p' "$scratch/strays")
for f in "${strays[@]}"; do
    found=$( (dpkg -S "$(realpath "$f")" "/usr$f" 2>/dev/null) | owners | head -n 1)
    [[ -n $found ]] || fail "no package holds $f, which the program's build uses"
    packages+=("$found")
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

for p in "${packages[@]}"; do
    grep -qx -- "$p" <<<"$closure" || fail "the program's build uses $p, which the run list does not bring"
done

# What only the tests need stays out of the program's set-up.
for p in clang libgtest-dev libbenchmark-dev libboost-dev libgeos-dev xvfb imagemagick emscripten chromium; do
    grep -qx -- "$p" <<<"$closure" && fail "the run list brings $p, which only the tests need"
done
echo "deps split check passed: ${#run_list[@]} packages in the run list cover the ${#packages[@]} packages the program uses"
