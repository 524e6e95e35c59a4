#!/bin/sh
# Image engines beside their peers, each run once under /usr/bin/time -v on
# the same inputs (wall time and peak memory):
#   - COUNT photographs of 12 megapixels (JPEG) to PNG and to WebP:
#     bench_image vs vips and ImageMagick (mogrify);
#   - the same photographs into one PDF: bench_image vs PyMuPDF placing the
#     JPEG files as they are (Debian's ImageMagick policy forbids writing PDF;
#     PyMuPDF stores a repeated file once, so its size is a floor, not a peer);
#   - a 50-page PDF of photographs compressed: bench_image vs
#     gs -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook, with the output sizes and
#     how close each output looks to the original (PSNR, SSIM).
#   - the photographs to PNG at every compression level 0..9 (the job's
#     quality (9 - level) * 100 / 9): bench_image vs vips copy with
#     [compression=level];
#   bench/bench_image.sh BUILD_DIR [COUNT] [compress|png]
# With "compress" only the PDF compression runs, with "png" only the PNG
# levels. Each line gives the wall time, the CPU time (user + system) and the
# peak memory.
set -eu
build=${1:-build}
count=${2:-100}
only=${3:-all}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench="$build/bench/bench_image"

# Five distinct photo-like pictures (smooth light, shapes, grain), copied to
# COUNT files so that no tool profits from a cache of one file.
/usr/bin/python3 - "$work/photos" "$count" "$work/album.pdf" <<'PY'
import os, shutil, sys
import fitz
from PIL import Image, ImageDraw, ImageFilter
out, count, album = sys.argv[1], int(sys.argv[2]), sys.argv[3]
os.makedirs(out)
masters = []
for k in range(5):
    base = Image.linear_gradient("L").resize((4000, 3000))
    light = Image.merge("RGB", (base, base.rotate(90 * k).resize((4000, 3000)), base.transpose(Image.FLIP_LEFT_RIGHT)))
    draw = ImageDraw.Draw(light)
    for i in range(40):
        x, y = (i * 397 + k * 131) % 3800, (i * 251 + k * 71) % 2800
        draw.ellipse((x, y, x + 200 + i * 7, y + 150 + i * 5), fill=((i * 37) % 256, (i * 91 + k * 40) % 256, (i * 53) % 256))
    light = light.filter(ImageFilter.GaussianBlur(3))
    grain = Image.effect_noise((4000, 3000), 24).convert("RGB")
    photo = Image.blend(light, grain, 0.15)
    path = os.path.join(out, "master%d.jpg" % k)
    photo.save(path, "JPEG", quality=90)
    masters.append(path)
for i in range(count):
    shutil.copy(masters[i % 5], os.path.join(out, "photo%03d.jpg" % i))
for path in masters:
    os.remove(path)
# 50 pages, each a different photograph of 2400 x 1800 pixels (a crop of a
# master) under a caption.
doc = fitz.open()
for page_number in range(50):
    master = Image.open(os.path.join(out, "photo%03d.jpg" % (page_number % 5)))
    left, top = (page_number * 29) % 1600, (page_number * 17) % 1200
    crop = os.path.join(os.path.dirname(out), "page%02d.jpg" % page_number)
    master.crop((left, top, left + 2400, top + 1800)).save(crop, "JPEG", quality=92)
    page = doc.new_page(width=595, height=842)
    page.insert_text((60, 70), "Photograph %d of the album" % (page_number + 1), fontsize=16)
    page.insert_image(fitz.Rect(50, 100, 545, 471), filename=crop)
doc.save(album)
PY

measure() {
    label=$1
    shift
    /usr/bin/time -v "$@" >"$work/stdout" 2>"$work/time" || { echo "$label failed"; cat "$work/time"; return; }
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    cpu=$(awk -F': ' '/User time \(seconds\)|System time \(seconds\)/ { total += $2 } END { printf "%.2f", total }' "$work/time")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    echo "$label wall=$wall cpu_s=$cpu peak_rss_mb=$((rss / 1024)) $(cat "$work/stdout" | tr '\n' ' ')"
}

folder_mb() {
    du -sm "$1" | cut -f1
}

if [ "$only" = png ]; then
    photos=$(ls "$work"/photos/*.jpg)
    echo "photos: $count JPEG of 4000 x 3000, to PNG at each level"
    for level in 0 1 2 3 4 5 6 7 8 9; do
        rm -rf "$work/ours" && mkdir "$work/ours"
        # shellcheck disable=SC2086
        measure "ours_png_level$level" "$bench" convert png $(((9 - level) * 100 / 9)) "$work/ours" $photos
        echo "  output_mb $(folder_mb "$work/ours")"
        rm -rf "$work/vips" && mkdir "$work/vips"
        measure "vips_png_level$level" sh -c 'out=$1; level=$2; shift 2; for f; do n=$(basename "$f" .jpg); vips copy "$f" "$out/$n.png[compression=$level]"; done' \
            sh "$work/vips" "$level" $photos
        echo "  output_mb $(folder_mb "$work/vips")"
    done
    exit 0
fi

if [ "$only" != compress ]; then
    photos=$(ls "$work"/photos/*.jpg)
    echo "photos: $count JPEG of 4000 x 3000"
    for format in png webp; do
        for quality in 95 30; do
            [ "$format" = webp ] && [ "$quality" = 30 ] && continue
            rm -rf "$work/ours" && mkdir "$work/ours"
            # shellcheck disable=SC2086
            measure "ours_${format}_q$quality" "$bench" convert "$format" "$quality" "$work/ours" $photos
            echo "  output_mb $(folder_mb "$work/ours")"
        done
        rm -rf "$work/vips" && mkdir "$work/vips"
        suffix=$format
        [ "$format" = webp ] && suffix="webp[Q=95]"
        measure "vips_$format" sh -c 'out=$1; suffix=$2; shift 2; for f; do n=$(basename "$f" .jpg); vips copy "$f" "$out/$n.$suffix"; done' \
            sh "$work/vips" "$suffix" $photos
        echo "  output_mb $(folder_mb "$work/vips")"
        rm -rf "$work/magick" && mkdir "$work/magick"
        # ImageMagick at its own PNG setting (zlib level 7, adaptive filters), at quality 95 for WebP.
        quality_option=""
        [ "$format" = webp ] && quality_option="-quality 95"
        # shellcheck disable=SC2086
        measure "imagemagick_$format" /usr/bin/mogrify -path "$work/magick" $quality_option -format "$format" $photos
        echo "  output_mb $(folder_mb "$work/magick")"
    done

    # shellcheck disable=SC2086
    measure "ours_merge_pdf" "$bench" merge "$work/merged.pdf" $photos
    echo "  output_mb $(( $(stat -c %s "$work/merged.pdf") / 1048576 ))"
    measure "pymupdf_merge_pdf" /usr/bin/python3 -c '
import sys, fitz
doc = fitz.open()
for path in sys.argv[2:]:
    page = doc.new_page(width=1920, height=1440)
    page.insert_image(page.rect, filename=path)
doc.save(sys.argv[1])' "$work/merged-ref.pdf" $photos
    echo "  output_mb $(( $(stat -c %s "$work/merged-ref.pdf") / 1048576 ))"
fi

# Compression settings side by side: gs /ebook stores pictures at 150 dpi as
# JPEG with QFactor 0.76 (libjpeg quality 62) and 4:2:0 chroma. Our quality 70
# (the kind's default) encodes at libjpeg quality 65, 4:2:0, rendering whole
# pages at 126.6 dpi; quality 100 renders at 150 dpi with libjpeg quality 85.
kib() {
    echo $(( $(stat -c %s "$1") / 1024 ))
}
echo "album: 50 pages, $(kib "$work/album.pdf") KiB"
measure "gs_ebook" gs -q -dNOPAUSE -dBATCH -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook -o "$work/gs.pdf" "$work/album.pdf"
echo "  output_kib $(kib "$work/gs.pdf")"
for quality in 100 70 50; do
    measure "ours_compress_q$quality" "$bench" compress "$work/album.pdf" "$work/ours-q$quality.pdf" "$quality"
    echo "  output_kib $(kib "$work/ours-q$quality.pdf") size_vs_gs=$(awk "BEGIN { printf \"%.2f\", $(stat -c %s "$work/ours-q$quality.pdf") / $(stat -c %s "$work/gs.pdf") }")"
done
# How close each output looks to the original, rendered at gs's 150 dpi
# (the photograph's rectangle separately: gs keeps the caption as text).
/usr/bin/python3 "$(dirname "$0")/support/pdf_page_fidelity.py" 150 50,100,545,471 "$work/album.pdf" \
    "$work/gs.pdf" "$work/ours-q100.pdf" "$work/ours-q70.pdf" "$work/ours-q50.pdf"
