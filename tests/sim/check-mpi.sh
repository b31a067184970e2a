#!/usr/bin/env bash
# Two MPI processes of one stream each give exactly the figures of one process playing the same two
# streams on two threads: for run (with a count, a ramp, indices and bankroll trips) and for indices.
# Usage: check-mpi.sh MPIEXEC FELTMORE_SIM_MPI FELTMORE_SIM ASSETS_DATA_DIR
set -u
MPIEXEC=$1
MPISIM=$2
SIM=$3
DATA=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Containers run tests as root; Open MPI refuses root unless told.
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 OMPI_MCA_rmaps_base_oversubscribe=1
# Figures only: the time, speed and process counts differ by nature.
figures() { grep -v -E '"(rounds_per_second|rounds_per_cpu_second|seconds|situations_per_cpu_second|threads|processes|seed)"' "$1"; }

failures=0
compare() {
    local name=$1
    shift
    if ! "$MPIEXEC" -np 2 --oversubscribe "$MPISIM" "$@" --threads 1 --json --quiet > "$work/mpi.json" 2> "$work/mpi.err"; then
        echo "FAIL $name: mpirun failed:"; sed 's/^/    /' "$work/mpi.err" | head -20
        failures=$((failures + 1)); return
    fi
    "$SIM" "$@" --threads 2 --json --quiet > "$work/one.json"
    if ! grep -q '"processes": 2' "$work/mpi.json"; then
        echo "FAIL $name: the MPI run did not run as two processes"; failures=$((failures + 1)); return
    fi
    if diff <(figures "$work/mpi.json") <(figures "$work/one.json") > "$work/diff"; then
        echo "ok   $name"
    else
        echo "FAIL $name: figures differ:"; sed 's/^/    /' "$work/diff" | head -30
        failures=$((failures + 1))
    fi
}

rules=(--rules "$DATA/Six Deck Shoe.HRL" --decks 6 --count "$DATA/Hi-Lo.CSY" --seed 77)
compare "run" run "${rules[@]}" --rounds 200001 --ramp 1:1,2:2,3:4,4:8 --indices "$DATA/Hi-Lo 6D S17.IDX" \
    --bankroll 100 --trip-rounds 2000
compare "indices" indices "${rules[@]}" --plays Insurance,16v10,TTv5,15v10:R --rounds 60000

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
