#!/bin/sh
# Word, Excel and PowerPoint to PDF: Kalembrite's built-in engines against
# soffice --headless --convert-to pdf, on the same files in one run: a
# 50-page report, a 30-slide deck and a 5,000-row ledger. Prints the best of
# three wall times, their ratio and the peak memory (maximum resident set,
# from /usr/bin/time -v). Then, once each, a 2,000-page report, with the
# page counts of both PDFs.
#   bench/bench_office_pdf_engines.sh BUILD_DIR
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

/usr/bin/python3 - "$work" <<'PY'
import sys
import docx, openpyxl
from docx.enum.text import WD_BREAK
work = sys.argv[1]
words = ("the quick brown fox jumps over the lazy dog while a careful reader "
         "compares every figure of the quarterly report with last year's table").split()
chinese = "春江潮水连海平，海上明月共潮生。滟滟随波千万里，何处春江无月明。"
def report(pages, name):
    doc = docx.Document()
    for page in range(pages):
        doc.add_paragraph("Chapter %d 第%d章" % (page + 1, page + 1))
        for para in range(4):
            doc.add_paragraph(" ".join(words[(page + para + k) % len(words)] for k in range(50)) + ". " + chinese)
        table = doc.add_table(rows=4, cols=4)
        for r in range(4):
            for c in range(4):
                table.cell(r, c).text = "%d.%d" % (r, c)
        if page < pages - 1:
            doc.add_paragraph().add_run().add_break(WD_BREAK.PAGE)
    doc.save(work + "/" + name)
report(50, "report.docx")
report(2000, "long.docx")
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["Date", "Item", "Region", "Amount", "Tax", "备注"])
for row in range(5000):
    ws.append(["2026-%02d-%02d" % (row % 12 + 1, row % 28 + 1), "Item %d" % row, "Region %d" % (row % 7),
               row * 3.25, row * 0.65, "第%d行" % row])
wb.save(work + "/ledger.xlsx")
slides = "".join(
    '<draw:page draw:name="S%d"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="24cm" svg:height="12cm">'
    '<draw:text-box><text:p>Slide %d 幻灯片</text:p>%s</draw:text-box></draw:frame></draw:page>'
    % (i, i, "".join("<text:p>Point %d of slide %d</text:p>" % (k, i) for k in range(6)))
    for i in range(1, 31))
with open(work + "/deck.fodp", "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
            'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
            'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
            'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2" '
            'office:mimetype="application/vnd.oasis.opendocument.presentation"><office:body><office:presentation>'
            + slides + '</office:presentation></office:body></office:document>')
PY
soffice -env:UserInstallation="file://$work/setup-profile" --headless --norestore \
    --convert-to pptx --outdir "$work" "$work/deck.fodp" >/dev/null 2>&1
# LibreOffice starts warm, as on a desktop where it ran before: one run to
# set its profile up.
soffice -env:UserInstallation="file://$work/direct-profile" --headless --convert-to pdf \
    --outdir "$work/direct" "$work/deck.pptx" >/dev/null 2>&1

# Wall time in ms and peak resident set in KiB of one run of KIND on FILE.
measure() {
    rm -rf "$work/direct" "$work/ours"
    mkdir -p "$work/ours"
    start=$(date +%s%N)
    if [ "$1" = ours ]; then
        /usr/bin/time -v -o "$work/time.txt" "$build/bench/bench_office_pdf_engines" "$work/ours" "$2" >/dev/null 2>&1
    else
        /usr/bin/time -v -o "$work/time.txt" soffice -env:UserInstallation="file://$work/direct-profile" \
            --headless --convert-to pdf --outdir "$work/direct" "$2" >/dev/null 2>&1
    fi
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")"
}

printf '%-12s %10s %10s %8s %12s %12s\n' file ours_ms soffice_ms speedup ours_peak_kb soffice_peak_kb
for file in report.docx deck.pptx ledger.xlsx; do
    ours_ms="" direct_ms="" ours_kb=0 direct_kb=0
    for _ in 1 2 3; do
        set -- $(measure ours "$work/$file")
        if [ -z "$ours_ms" ] || [ "$1" -lt "$ours_ms" ]; then ours_ms=$1; fi
        if [ "$2" -gt "$ours_kb" ]; then ours_kb=$2; fi
        set -- $(measure direct "$work/$file")
        if [ -z "$direct_ms" ] || [ "$1" -lt "$direct_ms" ]; then direct_ms=$1; fi
        if [ "$2" -gt "$direct_kb" ]; then direct_kb=$2; fi
    done
    speedup=$(awk "BEGIN { printf \"%.1f\", $direct_ms / ($ours_ms > 0 ? $ours_ms : 1) }")
    printf '%-12s %10s %10s %8s %12s %12s\n' "$file" "$ours_ms" "$direct_ms" "$speedup" "$ours_kb" "$direct_kb"
done

# The long report once each: time, peak memory and the pages of both PDFs.
set -- $(measure ours "$work/long.docx")
ours_ms=$1 ours_kb=$2
ours_pages=$(pdfinfo "$work/ours/long.pdf" | sed -n 's/^Pages: *//p')
set -- $(measure direct "$work/long.docx")
direct_pages=$(pdfinfo "$work/direct/long.pdf" | sed -n 's/^Pages: *//p')
speedup=$(awk "BEGIN { printf \"%.1f\", $1 / ($ours_ms > 0 ? $ours_ms : 1) }")
printf '%-12s %10s %10s %8s %12s %12s  pages %s / %s\n' long.docx "$ours_ms" "$1" "$speedup" "$ours_kb" "$2" \
    "$ours_pages" "$direct_pages"
