#!/bin/sh
# Stands in for LibreOffice's soffice in tests, called with soffice's command
# line. FAKE_SOFFICE_MODE says what it does:
#   pdf      copies FAKE_PDF to <outdir>/<input base name>.pdf and exits 0
#   hang     never ends
#   nothing  exits 0 without output, complaining on stderr
#   fail     exits 3 without output, complaining on stderr
#   noisy    exits 0 without output, after 1000 "x" on stderr
#   garbage  writes an output that is not a PDF
#   short    writes a PDF header of a few bytes only
#   broken   writes a PDF header followed by junk
# In the modes pdf and hang it first starts a helper that sleeps and writes
# the helper's pid to FAKE_PID_FILE, so tests can see that it is ended too.
# With FAKE_ARGS_FILE set, the arguments, one a line, the working folder and
# PATH go there.
outdir=""
input=""
previous=""
for arg in "$@"; do
    [ "$previous" = "--outdir" ] && outdir="$arg"
    previous="$arg"
    input="$arg"
done
if [ -n "$FAKE_ARGS_FILE" ]; then
    { for arg in "$@"; do printf '%s\n' "$arg"; done
      printf 'cwd=%s\n' "$(pwd)"
      printf 'path=%s\n' "$PATH"; } > "$FAKE_ARGS_FILE"
fi
base=$(basename "$input")
output="$outdir/${base%.*}.pdf"

start_helper() {
    sleep 1000 &
    echo $! > "$FAKE_PID_FILE.partial"
    mv "$FAKE_PID_FILE.partial" "$FAKE_PID_FILE"
}

case "$FAKE_SOFFICE_MODE" in
    pdf) start_helper; cp "$FAKE_PDF" "$output"; exit 0 ;;
    hang) start_helper; wait; exit 0 ;;
    nothing) echo "Error: source file could not be loaded" >&2; exit 0 ;;
    fail) echo "fatal: cannot convert" >&2; exit 3 ;;
    noisy) head -c 1000 /dev/zero | tr '\0' x >&2; exit 0 ;;
    garbage) printf 'This is no PDF at all, just a long enough line of text to pass the size test.\n' > "$output"; exit 0 ;;
    short) printf '%%PDF-1.4\n' > "$output"; exit 0 ;;
    broken) printf '%%PDF-1.4\n%s\n' "0123456789012345678901234567890123456789012345678901234567890123456789" > "$output"; exit 0 ;;
esac
exit 1
