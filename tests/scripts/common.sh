# Sourced by the script tests, which are given the folder of the programs.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$scratch"/*.log >&2 || true
    exit 1
}

# eventually COMMAND...: waits up to 30 s for the command to succeed.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out waiting for: $*"
        sleep 0.05
    done
}

# refuses MESSAGE COMMAND...: the command must exit with a failure, not a crash, and its last line say MESSAGE.
refuses() {
    local message=$1 status=0
    shift
    timeout 60 "$@" >/dev/null 2>"$scratch/refusal.log" || status=$?
    ((status == 1 || status == 2)) || fail "$* exited with $status"
    tail -n 1 "$scratch/refusal.log" | grep -qF -- "$message" || fail "$* did not say: $message"
}
