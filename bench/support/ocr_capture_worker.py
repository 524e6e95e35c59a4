"""Benchmark stand-in for the OCR worker: copies every page image it is asked
to recognise into CAPTURE_DIR (page-001.png, ...) and answers with no lines,
so that tesseract alone can later run on the very bytes the converter wrote.
Speaks the worker's JSON lines; Python standard library only."""
import json
import os
import shutil
import sys


def main():
    capture_dir = os.environ["CAPTURE_DIR"]
    count = 0
    sys.stdout.write('{"ok":true}\n')
    sys.stdout.flush()
    for raw in sys.stdin:
        raw = raw.strip()
        if not raw:
            continue
        request = json.loads(raw)
        if request.get("cmd") == "quit":
            break
        count += 1
        shutil.copyfile(request["image"], os.path.join(capture_dir, "page-%03d.png" % count))
        sys.stdout.write('{"lines":[],"ok":true}\n')
        sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
