#!/bin/sh
# Compares bench_pdf with mutool draw and pdftotext on one 50-page text
# document (made with python-docx and LibreOffice unless a PDF is given).
#   bench/bench_pdf.sh BUILD_DIR [FILE.pdf]
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $# -ge 2 ]; then
    pdf=$2
else
    /usr/bin/python3 - "$work/bench.docx" <<'PY'
import sys
import docx
from docx.enum.text import WD_BREAK

words = ("the quick brown fox jumps over the lazy dog while a careful reader "
         "compares every figure of the quarterly report with last year's table").split()
doc = docx.Document()
for page in range(50):
    doc.add_heading("Chapter %d" % (page + 1), level=1)
    for para in range(5):
        text = " ".join(words[(page + para + k) % len(words)] for k in range(60))
        doc.add_paragraph(text.capitalize() + ".")
    if page < 49:
        doc.add_paragraph().add_run().add_break(WD_BREAK.PAGE)
doc.save(sys.argv[1])
PY
    soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
        --convert-to pdf --outdir "$work" "$work/bench.docx" >/dev/null 2>&1
    pdf=$work/bench.pdf
fi

best_ms() {
    best=""
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

echo "document: $(pdfinfo "$pdf" | grep Pages)"
"$build/bench/bench_pdf" "$pdf" 3
echo "mutool_draw_150dpi_ms $(best_ms mutool draw -q -r 150 "$pdf")"
echo "pdftotext_ms $(best_ms pdftotext "$pdf" "$work/out.txt")"
