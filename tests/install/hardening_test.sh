#!/bin/sh
# Reads from the built program the protection its build asked for: the stack
# protector's and the fortified functions' symbols, position independence,
# full RELRO with immediate binding, and on x86 the control-flow marking.
# The fortified functions are read from the probe, when one is given.
set -eu
program=$1
probe=${2:-}
fail() { echo "$program: $*" >&2; exit 1; }

imports() { readelf --wide --dyn-syms "$1" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }'; }
dynamic=$(readelf --wide --dynamic "$program")

imports "$program" | grep -qx __stack_chk_fail || fail "no stack protector (__stack_chk_fail)"
if [ -n "$probe" ]; then
    imports "$probe" | grep -qx '__.*_chk' || fail "no fortified functions in $probe, built with the same options"
fi
printf '%s\n' "$dynamic" | grep -q '(FLAGS) .*BIND_NOW' || fail "not bound at start (no BIND_NOW)"
printf '%s\n' "$dynamic" | grep -q '(FLAGS_1) .*PIE' || fail "not position independent (no PIE flag)"
readelf --wide --program-headers "$program" | grep -q '^ *GNU_RELRO ' || fail "no read-only relocations (GNU_RELRO)"
if [ "$(uname -m)" = x86_64 ]; then
    readelf --notes "$program" | grep -q 'x86 feature: IBT, SHSTK' || fail "no control-flow protection (IBT, SHSTK)"
fi
echo "hardened: $program"
