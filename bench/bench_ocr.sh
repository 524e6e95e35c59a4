#!/bin/sh
# OCR of a 10-page scanned document (English, Chinese and table pages at
# 200 dpi): our PDF to Word with OCR against tesseract alone on the same page
# images, one run each, with peak memory. FORMAT txt, html or xlsx measures
# that converter with OCR instead of Word.
#   bench/bench_ocr.sh BUILD_DIR [PAGES [FORMAT]]
set -eu
build=${1:-build}
pages=${2:-10}
export BENCH_OCR_KIND=${3:-docx}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/images" "$work/out"

/usr/bin/python3 - "$pages" "$work/description.json" <<'PY'
import json, sys
pages = int(sys.argv[1])
english = ["Scanned documents are the files that users bring most often.",
           "This page checks how well printed English text is recognised.",
           "The quick brown fox jumps over the lazy dog near the river bank."] * 4
chinese = ["扫描文档是用户最常带来的文件。", "这一页用于检查中文识别的质量。",
           "会议将在下周三上午九点举行。", "请把这封信和其他记录放在一起。"] * 3
table = {"top": 160, "left": 72, "colWidths": [150, 150, 150], "rowHeight": 32,
         "cells": [["Item", "Count", "Price"], ["Apples", "12", "36.00"], ["Bananas", "7", "14.50"],
                   ["Cherries", "25", "80.25"], ["Total", "44", "130.75"]]}
kinds = [{"font": "helv", "fontsize": 14, "lines": english},
         {"font": "china-s", "fontsize": 14, "lines": chinese},
         {"font": "helv", "fontsize": 14, "lines": ["Quarterly stock report"], "table": table}]
json.dump({"dpi": 200, "pages": [kinds[i % 3] for i in range(pages)]}, open(sys.argv[2], "w"))
PY
/usr/bin/python3 "$source_dir/tests/support/make_scanned_pdf.py" "$work/description.json" "$work/scan.pdf" "$work/images"

peak_kb() { grep "Maximum resident" "$1" | awk '{print $NF}'; }
elapsed_s() { grep "Elapsed (wall" "$1" | awk '{print $NF}' | awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }'; }

export KALEMBRITE_OCR_WORKER="$build/bin/ocr/paddle_ocr_worker.py"
export QT_QPA_PLATFORM=offscreen
# tesseract alone runs with the same thread setting that the worker gives it.
export OMP_THREAD_LIMIT=1

# The machine is shared: the two run in turn, three times, and the best
# run of each counts.
best() { sort -n | head -1; }
for round in 1 2 3; do
    /usr/bin/time -v "$build/bench/bench_ocr_to_word" "$work/scan.pdf" "$work/out" 1 >"$work/ours.txt" 2>"$work/ours.$round"
    /usr/bin/time -v sh -c 'for image in "$1"/*.png; do tesseract "$image" stdout -l chi_sim+eng >/dev/null 2>&1; done' \
        sh "$work/images" 2>"$work/tesseract.$round"
done
ours=$(for r in 1 2 3; do elapsed_s "$work/ours.$r"; done | best)
tess=$(for r in 1 2 3; do elapsed_s "$work/tesseract.$r"; done | best)
echo "pages $pages (best of 3 alternating runs)"
echo "ours_s $ours per_page $(echo "$ours / $pages" | bc -l | cut -c1-5) peak_kb $(peak_kb "$work/ours.1")"
echo "tesseract_s $tess per_page $(echo "$tess / $pages" | bc -l | cut -c1-5) peak_kb $(peak_kb "$work/tesseract.1")"
echo "ratio $(echo "$ours / $tess" | bc -l | cut -c1-5)"
if [ -n "${KEEP_OUTPUT:-}" ]; then cp "$work"/out/* "$KEEP_OUTPUT"; fi
