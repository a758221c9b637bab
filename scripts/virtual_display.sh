# Sourced by the test scripts: when there is no display and Xvfb is installed, starts a virtual
# display (on a free number, which Xvfb picks) with Mesa's software renderer for the desktop
# tests, and stops it when the sourcing shell exits.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  _display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$_display_file" >/dev/null 2>&1 &
  _xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$_display_file" ] && break
    sleep 0.1
  done
  if [ -s "$_display_file" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$_display_file")" LIBGL_ALWAYS_SOFTWARE=1
    trap 'kill "$_xvfb_pid" 2>/dev/null || true' EXIT
  else
    echo "warning: Xvfb did not start; the desktop tests skip themselves" >&2
    kill "$_xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$_display_file"
fi
