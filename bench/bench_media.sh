#!/bin/sh
# Compares the media jobs with the ffmpeg command doing the same work with
# the same encoders and settings, on a 60-second 1080p H.264 + AAC clip (to
# MP4, AVI and GIF; its first ten seconds to WebM), a 10-minute WAV and 10 hours of silence (to MP3);
# then probes a table of 200 media files. Prints wall time, CPU time and peak
# memory of each run.
#   bench/bench_media.sh BUILD_DIR
set -eu
build=${1:-build}
bench=$build/bench/bench_media
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc2=size=1920x1080:rate=30:duration=60 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=60 -ac 2 \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$work/clip.mp4"
# libvpx at its "good" deadline takes minutes per 1080p minute: WebM runs on
# the first ten seconds.
ffmpeg -hide_banner -loglevel error -i "$work/clip.mp4" -t 10 -c copy "$work/clip10.mp4"
ffmpeg -hide_banner -loglevel error -f lavfi -i sine=frequency=330:sample_rate=44100:duration=600 -ac 2 \
    -c:a pcm_s16le "$work/talk.wav"

# name, then the command; prints "name wall-seconds peak-MB cpu-seconds"
measure() {
    name=$1
    shift
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" || {
        echo "$name failed:"
        tail -5 "$work/err.txt"
    }
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    sys=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    echo "$name $(echo "$wall" | awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }') $((peak / 1024)) $(echo "$user $sys" | awk '{ print $1 + $2 }')"
}

pair() {
    label=$1
    kind=$2
    input=$3
    format=$4
    shift 4
    mkdir -p "$work/ours" "$work/peer"
    ours=$(measure "$label" "$bench" job "$kind" "$input" "$work/ours" "$format")
    peer=$(measure "$label" ffmpeg -hide_banner -loglevel error -nostdin -y -i "$input" "$@" "$work/peer/out.$format")
    echo "$ours $peer" | awk '{ printf "%-8s ours %7.2f s (cpu %7.2f s) %5d MB | ffmpeg %7.2f s (cpu %7.2f s) %5d MB | ratio %.2f (cpu %.2f)\n", $1, $2, $4, $3, $6, $8, $7, $2 / $6, $4 / $8 }'
    rm -rf "$work/ours" "$work/peer"
}

pair mp4 video "$work/clip.mp4" mp4 \
    -c:v libx264 -preset medium -crf 23 -g 12 -bf 0 -pix_fmt yuv420p -c:a aac -b:a 128k
pair webm10s video "$work/clip10.mp4" webm \
    -c:v libvpx -deadline good -crf 32 -g 120 -bf 0 -pix_fmt yuv420p -c:a libvorbis -b:a 128k
pair avi video "$work/clip.mp4" avi \
    -c:v mpeg4 -b:v 2M -g 12 -bf 0 -pix_fmt yuv420p -c:a libmp3lame -b:a 128k -reservoir 0
pair gif gif "$work/clip.mp4" gif \
    -vf fps=15,scale=480:270:flags=bilinear -pix_fmt rgb8 -c:v gif -loop 0
pair mp3 audio "$work/talk.wav" mp3 -c:a libmp3lame -b:a 128k -reservoir 0
# Ten hours of silence (8 kHz mono FLAC): time and memory must stay bounded.
ffmpeg -hide_banner -loglevel error -f lavfi -i anullsrc=r=8000:cl=mono -t 36000 -c:a flac "$work/silence.flac"
pair 10h audio "$work/silence.flac" mp3 -c:a libmp3lame -b:a 128k -reservoir 0

# A file table of 200 media files: ten kinds, twenty copies each.
mkdir -p "$work/table" "$work/seed"
i=0
for spec in "mp4:-c:v libx264 -c:a aac" "mkv:-c:v libx264 -c:a aac" "webm:-c:v libvpx -c:a libvorbis" \
    "avi:-c:v mpeg4 -c:a libmp3lame" "mov:-c:v libx264 -c:a aac" "mp3:-vn -c:a libmp3lame" \
    "wav:-vn -c:a pcm_s16le" "flac:-vn -c:a flac" "ogg:-vn -c:a libvorbis" "m4a:-vn -c:a aac"; do
    ext=${spec%%:*}
    # shellcheck disable=SC2086
    ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25:duration=5 \
        -f lavfi -i sine=duration=5 ${spec#*:} "$work/seed/seed.$ext"
    for n in $(seq 1 20); do
        cp "$work/seed/seed.$ext" "$work/table/file$i-$n.$ext"
    done
    i=$((i + 1))
done
"$bench" probe "$work/table" >/dev/null # warm the page cache
"$bench" probe "$work/table"
