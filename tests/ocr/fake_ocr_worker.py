"""A stand-in OCR worker for the protocol tests (standard library only).

FAKE_OCR_MODE picks the behaviour; FAKE_OCR_LOG, when set, names a file that
receives one line per start ("start PID") and every request line as read.
FAKE_OCR_LINES holds the "lines" array of every successful reply (JSON).
With FAKE_OCR_CHILD set, the worker starts a child of its own ("child PID" in
the log); "silent-start" never says it is ready, "hang" never answers.
"""
import json
import os
import struct
import sys
import time

MODE = os.environ.get("FAKE_OCR_MODE", "ok")
LOG = os.environ.get("FAKE_OCR_LOG")
LINES = json.loads(os.environ.get("FAKE_OCR_LINES", "[]"))


def record(text):
    if LOG:
        with open(LOG, "a", encoding="utf-8") as f:
            f.write(text + "\n")


def starts():
    with open(LOG, encoding="utf-8") as f:
        return sum(1 for line in f if line.startswith("start "))


def send(raw):
    sys.stdout.buffer.write(raw)
    sys.stdout.buffer.flush()


def reply(obj):
    send((json.dumps(obj, sort_keys=True, ensure_ascii=False) + "\n").encode("utf-8"))


def image_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def answer(request, count):
    if MODE == "fail-start":
        return
    if MODE == "log-lines":
        for i in range(20):
            send(b"loading model part %d\n" % i)
    if MODE == "blank-lines":
        send(b"\n  \n\n")
    if MODE == "ok-false":
        reply({"ok": False, "error": "model says no"})
        return
    if MODE == "garbage":
        sys.stderr.write("x" * 20000 + "\nTraceback: the latest error\n")
        sys.stderr.flush()
        send(b"this is not json\n")
        return
    if MODE == "crash":
        sys.stderr.write("worker crashed\n")
        sys.stderr.flush()
        send(b'{"ok": tr')
        os._exit(3)
    if MODE == "hang":
        time.sleep(3600)
    if MODE == "crash-once" and starts() == 1:
        os._exit(4)
    if MODE == "size":
        width, height = image_size(request["image"])
        reply({"ok": True, "lines": [{"text": "%dx%d" % (width, height), "confidence": 1,
                                      "box": [[0, 0], [1, 0], [1, 1], [0, 1]]}]})
        return
    lines = LINES
    if MODE == "split":
        lines = [{"text": "line %05d " % i + "y" * 60, "confidence": 0.5,
                  "box": [[0, i], [10, i], [10, i + 1], [0, i + 1]]} for i in range(2000)]
        raw = (json.dumps({"ok": True, "lines": lines}, sort_keys=True) + "\n").encode("utf-8")
        for start in range(0, len(raw), 7000):
            send(raw[start:start + 7000])
            time.sleep(0.002)
        return
    if MODE == "stray":
        # Two replies in one write, so that both have arrived together.
        stray = {"ok": True, "lines": [{"text": "stray", "box": [[0, 0], [1, 1]]}]}
        send((json.dumps({"ok": True, "lines": lines}) + "\n" + json.dumps(stray) + "\n").encode("utf-8"))
        return
    reply({"ok": True, "lines": lines})


def main():
    record("start %d" % os.getpid())
    if os.environ.get("FAKE_OCR_CHILD"):
        # A helper of its own that outlives nothing of the worker's.
        import subprocess
        child = subprocess.Popen(["sleep", "3600"])
        record("child %d" % child.pid)
    if MODE == "silent-start":
        time.sleep(3600)
    if MODE == "fail-start":
        sys.stderr.write("cannot load the model\n")
        reply({"ok": False, "error": "init broke"})
        return
    if MODE == "log-lines":
        for i in range(25):
            send(b"warming up %d\n" % i)
    reply({"ok": True})
    count = 0
    for raw in sys.stdin.buffer:
        record(raw.decode("utf-8").rstrip("\n"))
        request = json.loads(raw)
        if request.get("cmd") == "quit":
            record("quit")
            return
        count += 1
        answer(request, count)


main()
