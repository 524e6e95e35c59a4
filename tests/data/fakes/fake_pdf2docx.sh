# Stands in for the PDF-to-Word script in tests; run by /bin/sh as
# "sh fake_pdf2docx.sh input output [--password secret]".
# FAKE_SCRIPT_MODE says what it does:
#   write    writes the output and exits 0
#   silent   exits 0 without writing anything
#   fail     prints its arguments and exits 2
#   partial  writes half an output, prints its arguments and exits 1
#   hang     starts a sleeping helper, writes its pid to FAKE_PID_FILE and never ends
# Every run appends a line to FAKE_RUNS_FILE when it is set; the arguments
# go to FAKE_ARGS_FILE, one a line, when that is set.
[ -n "$FAKE_RUNS_FILE" ] && echo run >> "$FAKE_RUNS_FILE"
if [ -n "$FAKE_ARGS_FILE" ]; then
    for arg in "$@"; do printf '%s\n' "$arg"; done > "$FAKE_ARGS_FILE"
fi
case "$FAKE_SCRIPT_MODE" in
    write) printf 'fresh output' > "$2"; echo "converted $1"; exit 0 ;;
    silent) exit 0 ;;
    fail) echo "script failed: $*"; exit 2 ;;
    partial) printf 'half' > "$2"; echo "stopped midway: $*"; exit 1 ;;
    hang)
        sleep 1000 &
        echo $! > "$FAKE_PID_FILE.partial"
        mv "$FAKE_PID_FILE.partial" "$FAKE_PID_FILE"
        wait ;;
esac
exit 1
