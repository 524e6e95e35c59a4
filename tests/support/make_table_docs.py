"""Writes documents with known tables for the table tests, many per call.

Usage: make_table_docs.py DESCRIPTION.json

DESCRIPTION: {"docx": [{"out": "a.docx", "title": "text before the tables",
                 "tables": [{"rows": [["cell", ...], ...],
                             "merges": [[r0, c0, r1, c1], ...],
                             "bold": [[r, c], ...], "borders": true}],
                 "pageBreaks": true}],
       "pdf":  [{"out": "b.pdf", "width": 595, "height": 842,
                 "pages": [{"lines": [{"y": 100, "size": 10,
                                       "cells": [[x, "text"], [x, "text", "right"], ...]}],
                            "rules": [[x1, y, x2], ...], "columnRules": [[x, y1, y2], ...],
                            "boxes": [[x, y, w, h], ...],
                            "tables": [{"x": 50, "y": 60, "colWidths": [..],
                                        "rowHeights": [..], "rows": [[..]],
                                        "merges": [[r0, c0, r1, c1]]}]}]}]}

DOCX tables use the "Table Grid" style, or no style and so no borders with
"borders": false; after a merge only the text of the
top-left cell of the merged block stays. "pageBreaks" puts every table on a
page of its own. PDF tables are drawn with fitz as single rulings at the given top-down
positions (none inside a merged block), each cell's text near its top left;
"rules" and "columnRules" are single rulings drawn on their own, "boxes" filled
rectangles (a chart's bars).
PDF lines are drawn with fitz at top-down baseline y (a "right" cell ends at x), Latin
in Helvetica and anything holding CJK in the built-in "china-s" font. A page with
"turn": 90 has its lines laid out as on the page turned a quarter clockwise (x along
the page's height from its bottom, y across from its left): the text runs upwards;
with "turn": 270 the other way (x from the top, y from the right), running downwards.
"""
import json
import sys


def has_cjk(text):
    return any(0x2E80 <= ord(ch) <= 0x9FFF or 0xFF00 <= ord(ch) <= 0xFFEF for ch in text)


def write_docx(description):
    from docx import Document
    from docx.oxml.ns import qn

    doc = Document()
    normal = doc.styles["Normal"]
    normal.font.name = "DejaVu Sans"
    normal.element.rPr.rFonts.set(qn("w:eastAsia"), "Noto Sans CJK SC")
    if description.get("title"):
        doc.add_paragraph(description["title"])
    for index, table_description in enumerate(description["tables"]):
        if index and description.get("pageBreaks"):
            doc.add_page_break()
        rows = table_description["rows"]
        cols = max(len(r) for r in rows)
        table = doc.add_table(rows=len(rows), cols=cols)
        if table_description.get("borders", True):
            table.style = "Table Grid"
        covered = set()
        for r0, c0, r1, c1 in table_description.get("merges", []):
            for r in range(r0, r1 + 1):
                for c in range(c0, c1 + 1):
                    if (r, c) != (r0, c0):
                        covered.add((r, c))
        for r, row in enumerate(rows):
            for c, text in enumerate(row):
                if (r, c) not in covered:
                    table.cell(r, c).text = text
        for r0, c0, r1, c1 in table_description.get("merges", []):
            merged = table.cell(r0, c0).merge(table.cell(r1, c1))
            # merge() moves the (empty) paragraphs of the other cells in.
            for paragraph in merged.paragraphs[1:]:
                paragraph._element.getparent().remove(paragraph._element)
        for r, c in table_description.get("bold", []):
            for run in table.cell(r, c).paragraphs[0].runs:
                run.bold = True
        doc.add_paragraph(table_description.get("after", ""))
    doc.save(description["out"])


def draw_ruled_table(page, table):
    """Draws a table as single rulings at exact positions: one line per grid
    border, left out inside merged blocks, and each cell's text 4 pt in."""
    import fitz

    xs = [table["x"]]
    for w in table["colWidths"]:
        xs.append(xs[-1] + w)
    ys = [table["y"]]
    for h in table["rowHeights"]:
        ys.append(ys[-1] + h)
    rows, cols = len(ys) - 1, len(xs) - 1
    owner = {}
    for r0, c0, r1, c1 in table.get("merges", []):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                owner[(r, c)] = (r0, c0)
    own = lambda r, c: owner.get((r, c), (r, c))
    for r in range(rows + 1):
        for c in range(cols):
            if 0 < r < rows and own(r - 1, c) == own(r, c):
                continue
            page.draw_line(fitz.Point(xs[c], ys[r]), fitz.Point(xs[c + 1], ys[r]), width=0.5)
    for c in range(cols + 1):
        for r in range(rows):
            if 0 < c < cols and own(r, c - 1) == own(r, c):
                continue
            page.draw_line(fitz.Point(xs[c], ys[r]), fitz.Point(xs[c], ys[r + 1]), width=0.5)
    size = table.get("size", 9)
    for r, row in enumerate(table["rows"]):
        for c, text in enumerate(row):
            if text and own(r, c) == (r, c):
                font = "china-s" if has_cjk(text) else "helv"
                page.insert_text((xs[c] + 4, ys[r] + size + 3), text, fontname=font, fontsize=size)


def write_pdf(description):
    import fitz

    doc = fitz.open()
    for page_description in description["pages"]:
        page = doc.new_page(width=description.get("width", 595), height=description.get("height", 842))
        for table in page_description.get("tables", []):
            draw_ruled_table(page, table)
        for x, y, w, h in page_description.get("boxes", []):
            page.draw_rect(fitz.Rect(x, y, x + w, y + h), color=None, fill=(0.4, 0.5, 0.7))
        for x1, y, x2 in page_description.get("rules", []):
            page.draw_line(fitz.Point(x1, y), fitz.Point(x2, y), width=0.6)
        for x, y1, y2 in page_description.get("columnRules", []):
            page.draw_line(fitz.Point(x, y1), fitz.Point(x, y2), width=0.6)
        turn = page_description.get("turn", 0)
        for line in page_description.get("lines", []):
            size = line.get("size", 10)
            for x, text, *align in line["cells"]:
                font = "china-s" if has_cjk(text) else "helv"
                if align == ["right"]:
                    x -= fitz.get_text_length(text, fontname=font, fontsize=size)
                if turn == 90:
                    page.insert_text((line["y"], page.rect.height - x), text, fontname=font, fontsize=size, rotate=90)
                elif turn == 270:
                    page.insert_text((page.rect.width - line["y"], x), text, fontname=font, fontsize=size, rotate=270)
                else:
                    page.insert_text((x, line["y"]), text, fontname=font, fontsize=size)
    doc.save(description["out"])


def main():
    description = json.load(open(sys.argv[1], encoding="utf-8"))
    for entry in description.get("docx", []):
        write_docx(entry)
    for entry in description.get("pdf", []):
        write_pdf(entry)


if __name__ == "__main__":
    main()
