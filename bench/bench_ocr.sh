#!/bin/sh
# OCR of a 10-page scanned document (English, Chinese and table pages at
# 200 dpi): our PDF to Word with OCR against tesseract alone on the same page
# images, with wall and processor time and peak memory. FORMAT txt, html or
# xlsx measures that converter with OCR instead of Word.
#   bench/bench_ocr.sh BUILD_DIR [PAGES [FORMAT [ROUNDS]]]
#
# Like with like: a first, untimed pass runs our converter with a stand-in
# worker that keeps every page image it is handed, so tesseract alone reads
# the very files our worker's tesseract reads, with the worker's language
# ("ch": chi_sim+eng), page segmentation (4), output (tsv) and thread limit.
# The worker is started once per run, as once per batch in the application.
set -eu
build=${1:-build}
pages=${2:-10}
export BENCH_OCR_KIND=${3:-docx}
rounds=${4:-5}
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
/usr/bin/python3 "$source_dir/tests/support/make_scanned_pdf.py" "$work/description.json" "$work/scan.pdf"

worker="$build/bin/ocr/paddle_ocr_worker.py"
# The peer below runs tesseract as the worker does; stop when that changes.
grep -q '"--psm", "4", "tsv"' "$worker" && grep -q '"ch": "chi_sim+eng"' "$worker" || {
    echo "the worker's tesseract arguments changed: update the peer in $0" >&2
    exit 1
}
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false"
# The worker gives tesseract one thread; tesseract alone gets the same.
export OMP_THREAD_LIMIT=1

KALEMBRITE_OCR_WORKER="$source_dir/bench/support/ocr_capture_worker.py" CAPTURE_DIR="$work/images" \
    "$build/bench/bench_ocr_to_word" "$work/scan.pdf" "$work/out" 1 >/dev/null
captured=$(ls "$work/images" | wc -l)
[ "$captured" -eq "$pages" ] || { echo "captured $captured page images, expected $pages" >&2; exit 1; }
export KALEMBRITE_OCR_WORKER="$worker"

run_ours() {
    /usr/bin/time -v "$build/bench/bench_ocr_to_word" "$work/scan.pdf" "$work/out" 1 >/dev/null 2>"$1"
}
run_tesseract() {
    /usr/bin/time -v sh -c 'for image in "$1"/*.png; do
        tesseract "$image" stdout -l chi_sim+eng --psm 4 tsv >/dev/null 2>&1 || exit 1; done' sh "$work/images" 2>"$1"
}

# The machine is shared and its load swings within seconds: in every round
# the two run at the same time, so that each pair meets the same load (set
# BENCH_OCR_IN_TURN=1 to run them one after the other, the order swapped
# every round).
load_before=$(uptime | sed 's/.*load average: //')
round=1
while [ "$round" -le "$rounds" ]; do
    if [ -z "${BENCH_OCR_IN_TURN:-}" ]; then
        run_ours "$work/ours.$round" & ours_pid=$!
        run_tesseract "$work/tesseract.$round" & tesseract_pid=$!
        wait "$ours_pid"; wait "$tesseract_pid"
    elif [ $((round % 2)) -eq 1 ]; then
        run_ours "$work/ours.$round"; run_tesseract "$work/tesseract.$round"
    else
        run_tesseract "$work/tesseract.$round"; run_ours "$work/ours.$round"
    fi
    round=$((round + 1))
done
load_after=$(uptime | sed 's/.*load average: //')

wall_s() { grep "Elapsed (wall" "$1" | awk '{print $NF}' | awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }'; }
cpu_s() { awk -F': ' '/User time|System time/ { sum += $2 } END { print sum }' "$1"; }
peak_kb() { grep "Maximum resident" "$1" | awk '{print $NF}'; }
# "best median" of one measure (wall_s, cpu_s) over the rounds of ours or tesseract.
summary() {
    r=1; while [ "$r" -le "$rounds" ]; do "$2" "$work/$1.$r"; r=$((r + 1)); done | sort -n |
        awk '{ v[NR] = $1 } END { print v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
highest_peak() { r=1; while [ "$r" -le "$rounds" ]; do peak_kb "$work/$1.$r"; r=$((r + 1)); done | sort -n | tail -1; }
per_page() { awk -v a="$1" -v b="$2" -v p="$pages" 'BEGIN { printf "best %.3f median %.3f", a / p, b / p }'; }
ratio() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN { printf "best %.3f median %.3f", a / c, b / d }'; }

set -- $(summary ours wall_s) $(summary tesseract wall_s)
wall="$*"
set -- $(summary ours cpu_s) $(summary tesseract cpu_s)
cpu="$*"
echo "pages $pages, rounds $rounds ($([ -n "${BENCH_OCR_IN_TURN:-}" ] && echo "in turn" || echo "side by side")); load average before: $load_before; after: $load_after"
r=1
while [ "$r" -le "$rounds" ]; do
    awk -v r="$r" -v ow="$(wall_s "$work/ours.$r")" -v oc="$(cpu_s "$work/ours.$r")" \
        -v tw="$(wall_s "$work/tesseract.$r")" -v tc="$(cpu_s "$work/tesseract.$r")" \
        'BEGIN { printf "round %d: ours %.2f s (cpu %.2f), tesseract %.2f s (cpu %.2f), ratio %.3f (cpu %.3f)\n", r, ow, oc, tw, tc, ow / tw, oc / tc }'
    r=$((r + 1))
done
set -- $wall; echo "wall s/page: ours $(per_page "$1" "$2"); tesseract $(per_page "$3" "$4"); ratio $(ratio "$@")"
set -- $cpu; echo "cpu (user+sys) s/page: ours $(per_page "$1" "$2"); tesseract $(per_page "$3" "$4"); ratio $(ratio "$@")"
# The ratio of each round's pair, which met the same load.
paired() {
    r=1; while [ "$r" -le "$rounds" ]; do
        awk -v a="$("$1" "$work/ours.$r")" -v b="$("$1" "$work/tesseract.$r")" 'BEGIN { print a / b }'
        r=$((r + 1))
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.3f (lowest %.3f, highest %.3f)", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}
echo "median ratio of the rounds: wall $(paired wall_s); cpu $(paired cpu_s)"
echo "peak rss kb: ours $(highest_peak ours); tesseract $(highest_peak tesseract)"
if [ -n "${KEEP_OUTPUT:-}" ]; then cp "$work"/out/* "$KEEP_OUTPUT"; fi
