"""Writes a scanned PDF: pages of text (and ruled tables) drawn with fitz,
rendered to images and wrapped as an image-only PDF.

Usage: make_scanned_pdf.py DESCRIPTION.json OUT.pdf [IMAGE_DIR]

DESCRIPTION: {"dpi": 200, "pages": [{"font": "helv" | "china-s", "fontsize": 14,
               "lines": ["..."],
               "table": {"top": 120, "left": 72, "colWidths": [150, 150, 150],
                         "rowHeight": 32, "cells": [["a", "b", "c"], ...]},
               "after": ["..."], "rules": [[x0, y0, x1, y1], ...],
               "tables": [{...}, ...], "texts": [[x, baseline, "..."], ...]}]}
Text lines start at 72 pt from the top, 1.6 line heights apart; a table,
when given, is ruled with 1 pt lines and its texts start 6 pt inside each
cell; the "after" lines follow 24 pt below the table. "tables" adds
more tables drawn alike, "texts" lines at a given baseline. Rules are
straight 1.5 pt lines (a page frame, rules between paragraphs). With IMAGE_DIR, every page image is also written there as
page-NNN.png (for running another recogniser on the same pixels).
"""
import json
import os
import sys

import fitz


def draw_page(doc, spec):
    page = doc.new_page(width=595, height=842)
    font = spec.get("font", "helv")
    size = spec.get("fontsize", 14)
    y = 72 + size
    for line in spec.get("lines", []):
        page.insert_text((72, y), line, fontname=font, fontsize=size)
        y += size * 1.6
    table = spec.get("table")
    if table:
        y = draw_table(page, table, font, size)
        for line in spec.get("after", []):
            page.insert_text((72, y), line, fontname=font, fontsize=size)
            y += size * 1.6
    for more in spec.get("tables", []):
        draw_table(page, more, font, size)
    for x, baseline, text in spec.get("texts", []):
        page.insert_text((x, baseline), text, fontname=font, fontsize=size)
    for x0, y0, x1, y1 in spec.get("rules", []):
        page.draw_line((x0, y0), (x1, y1), width=1.5)
    return page


def draw_table(page, table, font, size):
    """Draws a ruled table; returns the baseline of a line 24 pt below it."""
    top, left = table["top"], table["left"]
    widths, height = table["colWidths"], table["rowHeight"]
    rows = table["cells"]
    right = left + sum(widths)
    bottom = top + height * len(rows)
    for r in range(len(rows) + 1):
        page.draw_line((left, top + r * height), (right, top + r * height), width=1)
    x = left
    for w in [0] + widths:
        x += w
        page.draw_line((x, top), (x, bottom), width=1)
    for r, row in enumerate(rows):
        x = left
        for c, text in enumerate(row):
            page.insert_text((x + 6, top + r * height + height / 2 + size / 3), text,
                             fontname=font, fontsize=size)
            x += widths[c]
    return bottom + 24 + size


def main():
    description = json.load(open(sys.argv[1], encoding="utf-8"))
    image_dir = sys.argv[3] if len(sys.argv) > 3 else None
    dpi = description.get("dpi", 200)
    source = fitz.open()
    for spec in description["pages"]:
        draw_page(source, spec)
    scanned = fitz.open()
    for index, page in enumerate(source):
        pixmap = page.get_pixmap(dpi=dpi, colorspace=fitz.csGRAY)
        png = pixmap.tobytes("png")
        if image_dir:
            with open(os.path.join(image_dir, "page-%03d.png" % (index + 1)), "wb") as f:
                f.write(png)
        out = scanned.new_page(width=page.rect.width, height=page.rect.height)
        out.insert_image(out.rect, stream=png)
    scanned.save(sys.argv[2], deflate=True)


if __name__ == "__main__":
    main()
