#!/usr/bin/env python3
"""What a PDF reader sees in a PDF, for the Office-to-PDF tests.

usage: probe_pdf.py facts PDF
         JSON: page count, every page's size in points, the first word of
         the first page with its box, the words whose box leaves its page,
         and the whole text
       probe_pdf.py look PDF
         JSON of the first page: its text spans (text, size, bold, box), its
         thin rules (lines, or rectangles under 3 points across) and its
         coloured fills (neither black nor white), each with its box
       probe_pdf.py keep PDF REFERENCE
         the share of REFERENCE's words (Latin words and numbers, and every
         CJK character on its own) that PDF holds too, counted with repeats
       probe_pdf.py inorder PDF REFERENCE
         the share of REFERENCE's words that PDF holds in the same order (the
         longest common subsequence of the two word sequences)
"""
import collections
import json
import re
import sys

import fitz

TOKEN = re.compile(r"[A-Za-z0-9]+|[\u3400-\u9fff\uf900-\ufaff]")


def facts(path):
    doc = fitz.open(path)
    pages, outside, text = [], [], []
    first = None
    for page in doc:
        rect = page.rect
        pages.append([round(rect.width, 2), round(rect.height, 2)])
        words = page.get_text("words")
        if first is None and words:
            w = min(words, key=lambda w: (w[5], w[6], w[7]))
            first = {"text": w[4], "x": w[0], "y": w[1]}
        for w in words:
            if w[0] < rect.x0 - 0.5 or w[1] < rect.y0 - 0.5 or w[2] > rect.x1 + 0.5 or w[3] > rect.y1 + 0.5:
                outside.append(w[4])
        text.append(page.get_text())
    print(json.dumps({"pages": pages, "first": first, "outside": outside, "text": "\n".join(text)},
                     ensure_ascii=False))


def look(path):
    doc = fitz.open(path)
    page = doc[0]
    spans, rules, fills = [], [], []
    for block in page.get_text("dict")["blocks"]:
        for line in block.get("lines", []):
            for span in line["spans"]:
                if span["text"].strip():
                    bold = bool(span["flags"] & 16) or "Bold" in span["font"]
                    spans.append({"text": span["text"], "size": span["size"], "bold": bold,
                                  "box": [round(v, 2) for v in span["bbox"]]})
    for drawing in page.get_drawings():
        for item in drawing["items"]:
            if item[0] == "l":
                a, b = item[1], item[2]
                box = [min(a.x, b.x), min(a.y, b.y), max(a.x, b.x), max(a.y, b.y)]
            elif item[0] == "re":
                r = item[1]
                box = [r.x0, r.y0, r.x1, r.y1]
            else:
                continue
            box = [round(v, 2) for v in box]
            fill = drawing.get("fill")
            if box[2] - box[0] < 3 or box[3] - box[1] < 3:
                rules.append(box)
            elif fill and any(0.02 < c < 0.98 for c in fill):
                fills.append({"box": box, "color": [round(c, 3) for c in fill]})
    print(json.dumps({"spans": spans, "rules": rules, "fills": fills}, ensure_ascii=False))


def tokens(path):
    doc = fitz.open(path)
    return collections.Counter(TOKEN.findall("\n".join(page.get_text() for page in doc)))


def sequence(path):
    doc = fitz.open(path)
    return TOKEN.findall("\n".join(page.get_text() for page in doc))


def in_order(path, reference):
    ours, theirs = sequence(path), sequence(reference)
    if not theirs:
        print("1.0000")
        return
    row = [0] * (len(ours) + 1)
    for word in theirs:
        diagonal = 0
        for j, mine in enumerate(ours, 1):
            above = row[j]
            row[j] = diagonal + 1 if word == mine else max(row[j], row[j - 1])
            diagonal = above
    print("%.4f" % (row[-1] / len(theirs)))


def keep(path, reference):
    ours, theirs = tokens(path), tokens(reference)
    total = sum(theirs.values())
    kept = sum(min(count, ours[word]) for word, count in theirs.items())
    print("%.4f" % (kept / total if total else 1.0))


if __name__ == "__main__":
    if sys.argv[1] == "facts":
        facts(sys.argv[2])
    elif sys.argv[1] == "look":
        look(sys.argv[2])
    elif sys.argv[1] == "inorder":
        in_order(sys.argv[2], sys.argv[3])
    else:
        keep(sys.argv[2], sys.argv[3])
