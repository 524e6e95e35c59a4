#!/usr/bin/env python3
"""Writes the PDFs whose Word documents tests/data/pdf_to_word_parts.txt
fingerprints: the two Word writers must keep writing them byte for byte.

usage: word_writer_fixtures.py NAME OUTPUT.pdf   (NAME: text, tables, pictures)
"""
import sys

import fitz

WORDS = ("analysis market growth river signal harvest quantum lantern orbit meadow circuit "
         "beacon harbor velvet summit prism cascade thunder ember willow").split()


def line(seed, count=10):
    return " ".join(WORDS[(seed * 7 + k * 3) % len(WORDS)] for k in range(count))


def text(doc):
    """Ten pages of paragraphs under a running header and a numbered footer."""
    for n in range(10):
        page = doc.new_page(width=595, height=842)
        page.insert_text((72, 40), "Quarterly Review", fontsize=9)
        y = 90
        for paragraph in range(5):
            for row in range(4):
                page.insert_text((72, y), line(n * 20 + paragraph * 4 + row) + ("." if row == 3 else ""),
                                 fontsize=11)
                y += 14
            y += 12
        page.insert_text((72, y + 10), "- " + line(n + 3, 6), fontsize=11)
        page.insert_text((280, 815), "Page %d" % (n + 1), fontsize=9)


def tables(doc):
    """A ruled table with text around it, and a table laid out by alignment."""
    for n in range(2):
        page = doc.new_page(width=595, height=842)
        page.insert_text((72, 60), "Figures for part %d" % (n + 1), fontsize=14)
        for r in range(5):
            page.draw_line((70, 100 + r * 22), (470, 100 + r * 22))
        for c in range(5):
            page.draw_line((70 + c * 100, 100), (70 + c * 100, 188))
        for r in range(4):
            for c in range(4):
                page.insert_text((76 + c * 100, 116 + r * 22), "%s %d" % (WORDS[(r * 4 + c + n) % 20], r * c),
                                 fontsize=10)
        y = 260
        for r in range(4):
            for c, x in enumerate((72, 220, 380)):
                page.insert_text((x, y), WORDS[(r * 3 + c + 5) % 20].capitalize(), fontsize=11)
            y += 18
        page.insert_text((72, 400), line(n + 9), fontsize=11)


def pictures(doc):
    """Text with a picture, a page that is only a picture, a page of drawing
    alone (written as a picture of itself), a landscape page."""
    pix = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, 32, 24), 0)
    for x in range(32):
        for y in range(24):
            pix.set_pixel(x, y, ((x * 8) % 256, (y * 10) % 256, 128))
    page = doc.new_page(width=595, height=842)
    page.insert_text((72, 72), line(1), fontsize=12)
    page.insert_image(fitz.Rect(72, 100, 300, 270), pixmap=pix)
    page.insert_text((72, 300), line(2), fontsize=12)
    page = doc.new_page(width=595, height=842)
    page.insert_image(fitz.Rect(0, 0, 595, 842), pixmap=pix)
    page = doc.new_page(width=595, height=842)
    page.draw_rect(fitz.Rect(100, 100, 400, 300), color=(0.2, 0.3, 0.8), fill=(0.9, 0.8, 0.1))
    page.draw_circle((300, 500), 80, color=(0.8, 0.1, 0.1))
    page = doc.new_page(width=842, height=595)
    page.insert_text((72, 72), line(3), fontsize=12)


def main():
    name, out = sys.argv[1], sys.argv[2]
    doc = fitz.open()
    globals()[name](doc)
    doc.save(out)


if __name__ == "__main__":
    main()
