#!/usr/bin/env bash
# Runs every GoogleTest program of a build as one process, its tests in shuffled order and
# twice over, from the folder ctest runs it in: no test may depend on what another left
# behind. One line per program; exit status 1 when any failed.
#   run-test-programs.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: run-test-programs.sh BUILD_DIR}
failed=0
while IFS= read -r program; do
    name=${program#"$build"/tests/}
    if (cd "$(dirname "$program")" && "./$(basename "$program")" --gtest_shuffle --gtest_repeat=2); then
        echo "one process $name: ok"
    else
        echo "one process $name: FAILED"
        failed=1
    fi
done < <(find "$build/tests" -name '*_tests' -type f -executable | sort)
exit "$failed"
