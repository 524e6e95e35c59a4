"""Kalembrite's OCR worker: recognises page images with the tesseract command.

Started as `python paddle_ocr_worker.py --serve`, it speaks JSON lines on its
standard input and output (UTF-8, one object per line, keys sorted):

  in:  {"cmd":"ocr","image":PATH,"lang":CODE}   recognise one image file
  in:  {"cmd":"quit"}                            end the worker
  out: {"ok":true} once at start, then per request
       {"lines":[{"box":[[x,y]x4],"confidence":0..1,"text":...}],"ok":true}
       or {"error":TEXT,"ok":false}

Log text goes to standard error only. Python standard library only.
"""
import json
import os
import shutil
import struct
import subprocess
import sys

LANGUAGES = {
    "ch": "chi_sim+eng",
    "en": "eng",
    "chinese_cht": "chi_tra+eng",
    "japan": "jpn+eng",
    "korean": "kor+eng",
}

# Larger images are refused rather than left to run for minutes.
MAX_PIXELS = 64 * 1024 * 1024
MAX_SIDE = 32767
RECOGNITION_TIMEOUT_S = 240

# Words further apart than this many line heights belong to separate lines
# (a table row is one tesseract line across its cells).
SPLIT_GAP_LINE_HEIGHTS = 1.0


def log(text):
    sys.stderr.write("[ocr-worker] %s\n" % text)
    sys.stderr.flush()


def reply(obj):
    sys.stdout.write(json.dumps(obj, sort_keys=True, ensure_ascii=False, separators=(",", ":")) + "\n")
    sys.stdout.flush()


def is_cjk(ch):
    code = ord(ch)
    return (0x2E80 <= code <= 0x9FFF or 0xAC00 <= code <= 0xD7AF or 0xF900 <= code <= 0xFAFF
            or 0xFF00 <= code <= 0xFFEF or 0x3000 <= code <= 0x303F)


def join_words(words):
    text = ""
    for word in words:
        if text and not (is_cjk(text[-1]) and is_cjk(word[0])):
            text += " "
        text += word
    return text


def image_size(path):
    """(width, height) of a PNG file, or None for another format."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) >= 24 and head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR":
        return struct.unpack(">II", head[16:24])
    return None


def parent_death_hook():
    """A function that makes the calling child die with this worker (Linux), or None.

    Looked up once here: the hook runs in every freshly forked tesseract child,
    where importing ctypes again would be paid on every page."""
    if not sys.platform.startswith("linux"):
        return None
    try:
        import ctypes
        import signal
        prctl = ctypes.CDLL(None, use_errno=True).prctl
    except Exception:
        return None

    def die_with_parent():
        try:
            prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
        except Exception:
            pass
    return die_with_parent


DIE_WITH_PARENT = parent_death_hook()


def run_tesseract(path, languages):
    # Page segmentation 4 (one column of lines of any size): the automatic
    # mode (3) breaks short CJK pages into bogus blocks. Lines that run
    # across columns or table cells are split again at wide gaps below.
    command = ["tesseract", path, "stdout", "-l", languages, "--psm", "4", "tsv"]
    # One thread per page: OpenMP's spinning threads make tesseract several
    # times slower on a busy machine and gain little on one page.
    env = dict(os.environ)
    env.setdefault("OMP_THREAD_LIMIT", "1")
    options = {"env": env}
    if DIE_WITH_PARENT:
        options["preexec_fn"] = DIE_WITH_PARENT
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=RECOGNITION_TIMEOUT_S, **options)
    if done.returncode != 0:
        message = done.stderr.decode("utf-8", "replace").strip().splitlines()
        raise RuntimeError(message[-1] if message else "tesseract failed")
    return done.stdout.decode("utf-8", "replace")


def words_by_line(tsv):
    """Tesseract's words grouped by its lines, each word (left, top, right, bottom, conf, text)."""
    lines = {}
    order = []
    rows = tsv.splitlines()
    for row in rows[1:]:
        cells = row.split("\t")
        if len(cells) < 12 or cells[0] != "5":
            continue
        text = "\t".join(cells[11:]).strip()
        if not text:
            continue
        try:
            left, top, width, height = (int(v) for v in cells[6:10])
            conf = float(cells[10])
        except ValueError:
            continue
        key = (cells[1], cells[2], cells[3], cells[4])
        if key not in lines:
            lines[key] = []
            order.append(key)
        lines[key].append((left, top, left + width, top + height, conf, text))
    return [sorted(lines[key]) for key in order]


def split_at_wide_gaps(words):
    height = max(w[3] - w[1] for w in words)
    pieces = [[words[0]]]
    for word in words[1:]:
        if word[0] - pieces[-1][-1][2] > SPLIT_GAP_LINE_HEIGHTS * height:
            pieces.append([])
        pieces[-1].append(word)
    return pieces


def line_record(words):
    left = min(w[0] for w in words)
    top = min(w[1] for w in words)
    right = max(w[2] for w in words)
    bottom = max(w[3] for w in words)
    confs = [w[4] for w in words if w[4] >= 0]
    confidence = sum(confs) / len(confs) / 100.0 if confs else 0.0
    return {
        "box": [[left, top], [right, top], [right, bottom], [left, bottom]],
        "confidence": round(max(0.0, min(1.0, confidence)), 4),
        "text": join_words([w[5] for w in words]),
    }


def recognise(request):
    path = request.get("image")
    if not isinstance(path, str) or not path or not os.path.isfile(path):
        return {"ok": False, "error": "image not found"}
    try:
        size = image_size(path)
    except OSError as error:
        return {"ok": False, "error": "cannot read image: %s" % error}
    if size and (size[0] > MAX_SIDE or size[1] > MAX_SIDE or size[0] * size[1] > MAX_PIXELS):
        return {"ok": False, "error": "image too large: %dx%d" % size}
    languages = LANGUAGES.get(request.get("lang") or "ch", LANGUAGES["ch"])
    try:
        tsv = run_tesseract(path, languages)
    except subprocess.TimeoutExpired:
        return {"ok": False, "error": "recognition timed out"}
    except (OSError, RuntimeError) as error:
        return {"ok": False, "error": "recognition failed: %s" % error}
    lines = []
    for words in words_by_line(tsv):
        for piece in split_at_wide_gaps(words):
            lines.append(line_record(piece))
    lines.sort(key=lambda line: (line["box"][0][1] + line["box"][2][1], line["box"][0][0]))
    return {"ok": True, "lines": lines}


def serve():
    stdin = open(sys.stdin.fileno(), "r", encoding="utf-8", errors="replace", closefd=False)
    sys.stdout = open(sys.stdout.fileno(), "w", encoding="utf-8", closefd=False)
    if not shutil.which("tesseract"):
        reply({"ok": False, "error": "tesseract not found"})
        return 1
    reply({"ok": True})
    for raw in stdin:
        raw = raw.strip()
        if not raw:
            continue
        try:
            request = json.loads(raw)
        except ValueError:
            reply({"ok": False, "error": "invalid request"})
            continue
        if not isinstance(request, dict):
            reply({"ok": False, "error": "invalid request"})
            continue
        command = request.get("cmd")
        if command == "quit":
            return 0
        if command == "ocr":
            try:
                reply(recognise(request))
            except Exception as error:  # one bad page never ends the worker
                log("recognition error: %r" % error)
                reply({"ok": False, "error": "recognition failed: %s" % error})
        else:
            reply({"ok": False, "error": "unknown command"})
    return 0


def main():
    if "--serve" not in sys.argv[1:]:
        sys.stderr.write("usage: paddle_ocr_worker.py --serve\n")
        return 2
    return serve()


if __name__ == "__main__":
    sys.exit(main())
