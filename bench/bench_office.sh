#!/bin/sh
# Times the built-in Office-to-Office converters side by side with pandoc and
# LibreOffice on generated documents: a 50-section Word document (about 50
# pages), a 5,000-row workbook and a 60-slide presentation.
#   bench/bench_office.sh BUILD_DIR
# Prints, per conversion, the best of three wall times in milliseconds and
# the peak resident memory in KiB (/usr/bin/time -v).
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make=$here/../tests/support/make_office_fixtures.py
profile="-env:UserInstallation=file://$work/profile"

/usr/bin/python3 "$make" docx "$work/doc.docx" 50
/usr/bin/python3 "$make" xlsx "$work/book.xlsx" 50
/usr/bin/python3 "$make" fodp "$work/deck.fodp" 20
soffice "$profile" --headless --norestore --convert-to pptx --outdir "$work" "$work/deck.fodp" >/dev/null 2>&1

# best_of LABEL COMMAND...: best wall time of three runs and the peak memory.
best_of() {
    label=$1
    shift
    best="" peak=0
    for _ in 1 2 3; do
        start=$(date +%s%N)
        /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
        if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
    done
    echo "$label ms=$best peak_kb=$peak"
}

echo "inputs: $(du -k "$work/doc.docx" | cut -f1) KiB docx, $(du -k "$work/book.xlsx" | cut -f1) KiB xlsx, $(du -k "$work/deck.pptx" | cut -f1) KiB pptx"
export QT_LOGGING_RULES="*.debug=false"
best_of docx2html_ours "$build/bench/bench_office" docx2html "$work/doc.docx" "$work/out.html"
best_of docx2html_pandoc pandoc "$work/doc.docx" -o "$work/pandoc.html"
best_of docx2html_libreoffice soffice "$profile" --headless --norestore --convert-to html --outdir "$work/lo" "$work/doc.docx"
best_of docx2xlsx_ours "$build/bench/bench_office" docx2xlsx "$work/doc.docx" "$work/out.xlsx"
best_of docx2pptx_ours "$build/bench/bench_office" docx2pptx "$work/doc.docx" "$work/out.pptx"
best_of xlsx2docx_ours "$build/bench/bench_office" xlsx2docx "$work/book.xlsx" "$work/book.docx"
best_of pptx2docx_ours "$build/bench/bench_office" pptx2docx "$work/deck.pptx" "$work/deck.docx"
# LibreOffice's own Word and Excel round trips of the same inputs, for scale.
best_of docx2odt_libreoffice soffice "$profile" --headless --norestore --convert-to odt --outdir "$work/lo" "$work/doc.docx"
best_of xlsx2ods_libreoffice soffice "$profile" --headless --norestore --convert-to ods --outdir "$work/lo" "$work/book.xlsx"
best_of pptx2odp_libreoffice soffice "$profile" --headless --norestore --convert-to odp --outdir "$work/lo" "$work/deck.pptx"
