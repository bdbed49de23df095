#!/usr/bin/env bash
# Fails when a layer includes what it must not: the core (launch/) stays free of Qt and of
# every other folder of ours; platform/ never reaches up into session/ or a window;
# session/ never into a window; ui_common/, shared by both windows, includes neither of
# them.
# Usage: check_layers.sh <source root>
set -euo pipefail
root=${1:?source root}
status=0

offend() { # <what> <grep output>
  if [ -n "$2" ]; then
    echo "layering: $1:" >&2
    echo "$2" >&2
    status=1
  fi
}

includes() { # <folder>: every #include line of its sources, as file:line:text
  grep -HnE '^[[:space:]]*#[[:space:]]*include' "$root/$1"/*.h "$root/$1"/*.cpp 2>/dev/null || true
}

core=$(includes launch)
offend "launch/ includes Qt" "$(grep -E '#[[:space:]]*include[[:space:]]*<(Q|qt)' <<<"$core" || true)"
offend "launch/ includes something outside launch/" \
  "$(grep -E '#[[:space:]]*include[[:space:]]*"' <<<"$core" | grep -vE '#[[:space:]]*include[[:space:]]*"launch/' || true)"

# A window folder, or a header of Qt's widgets or pictures.
window='#[[:space:]]*include[[:space:]]*("(app|config_editor|ui_common)/|<(QtWidgets|QtGui)/|<Q(Widget|Dialog|MainWindow|Application|Icon|Pixmap|Image)\b)'

platform=$(includes platform)
offend "platform/ includes a window header" "$(grep -E "$window" <<<"$platform" || true)"
offend "platform/ includes session/" \
  "$(grep -E '#[[:space:]]*include[[:space:]]*"session/' <<<"$platform" || true)"

session=$(includes session)
offend "session/ includes a window header" "$(grep -E "$window" <<<"$session" || true)"

ui_common=$(includes ui_common)
offend "ui_common/ includes one of the windows" \
  "$(grep -E '#[[:space:]]*include[[:space:]]*"(app|config_editor)/' <<<"$ui_common" || true)"

exit $status
