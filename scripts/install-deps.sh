#!/usr/bin/env bash
# Installs the Debian packages of one of three lists:
#   install-deps.sh run     what building and running the program needs (make run)
#   install-deps.sh web     that and the compiler of the web page (make web)
#   install-deps.sh test    all that and what the tests, benchmarks and fuzzers need
#                           (make test); the default
# With --dry-run it prints each package of the list as "installed" or "missing" and the
# command it would run, and installs nothing.
# Quick and silent when everything is present; uses sudo only when not root. apt's own
# output goes to build/logs/packages.log.
set -euo pipefail

# The compiler and build tools, the window library, the console fonts that the build turns
# into a source, the PNG and compression libraries of screenshots and the icon, scdoc, which
# makes the man pages that make install installs, and the JSON parser of the batch tool's
# GeoJSON.
run_packages=(
  g++ make cmake ninja-build scdoc
  libsdl2-dev console-setup-linux libpng-dev zlib1g-dev
  libsimdjson-dev
)

# Emscripten, which compiles the program for the web page; it brings Node.js.
web_packages=(
  emscripten
)

# The test frameworks, the libraries the benchmarks compare against, Python for the timing of
# whole programs, clang for the fuzzers, the X server and tools of the window test, the
# checkers of the SVG output and of the installed files (desktop entry, AppStream metainfo,
# man pages), the browser of the page's tests, and GNU parallel, which the stream tests
# split a stream with.
test_packages=(
  pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev python3
  libpolyclipping-dev libgeos-dev libboost-dev
  clang libclang-rt-dev
  xvfb xdotool x11-utils imagemagick openbox libxml2-utils
  desktop-file-utils appstream man-db
  chromium
  parallel
)

usage() {
    echo "usage: install-deps.sh [run|web|test] [--dry-run]" >&2
    exit 2
}

list=test
dry_run=false
for argument in "$@"; do
    case $argument in
        run | web | test) list=$argument ;;
        --dry-run) dry_run=true ;;
        *) usage ;;
    esac
done

packages=("${run_packages[@]}")
[[ $list == run ]] || packages+=("${web_packages[@]}")
[[ $list == test ]] && packages+=("${test_packages[@]}")
# The browser tests install their driver with npm. A Node.js from elsewhere brings its own
# npm, and Debian's npm package would conflict with it, so it is added only when missing.
[[ $list == test ]] && ! command -v npm >/dev/null && packages+=(npm)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    if [[ "$status" == "install ok installed" ]]; then
        state=installed
    else
        state=missing
        missing+=("$p")
    fi
    $dry_run && echo "$p $state"
done

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
install=("${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}")

if $dry_run; then
    if [[ ${#missing[@]} -eq 0 ]]; then
        echo "would install nothing"
    else
        echo "would run: ${install[*]}"
    fi
    exit 0
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

log=$(cd "$(dirname "$0")/.." && pwd)/build/logs/packages.log
mkdir -p "$(dirname "$log")"
# Asks for the password, if sudo needs one, before the progress line.
[[ ${#sudo[@]} -eq 0 ]] || sudo -v
printf 'Installing %d packages (%s) ... ' "${#missing[@]}" "${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if "${sudo[@]}" apt-get update -q >"$log" 2>&1 && "${install[@]}" >>"$log" 2>&1; then
    echo done
else
    echo FAILED
    tail -n 20 "$log" >&2
    echo "apt's whole output is in $log" >&2
    exit 1
fi
