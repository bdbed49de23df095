#!/usr/bin/env bash
# Launched by Zarventa in the end-to-end tests: appends one line to $E2E_LOG with the
# time in nanoseconds, the working folder, its own name and every argument, "|"-separated.
{
  printf '%s|%s|%s' "$(date +%s%N)" "$PWD" "$(basename "$0")"
  for a in "$@"; do printf '|%s' "$a"; done
  printf '\n'
} >>"$E2E_LOG"
