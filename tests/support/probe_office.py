#!/usr/bin/env python3
"""Reads an Office document, HTML page or PDF the way its user's tools do and
reports its words and tables as JSON.

usage: probe_office.py words FILE
       probe_office.py keep SOURCE OUTPUT

words: {"words": [...], "tables": [[[cell, ...], ...], ...], "wellformed": bool}
  .docx  body text in order (python-docx must open it); tables: the
         top-level tables, each cell's text including nested content
  .xlsx  openpyxl: every sheet's rows; each sheet is also a table
  .pptx  the slides' text and tables in slide order, read from the XML
  .html  html.parser: text in order; tables: the top-level tables
  .pdf   PyMuPDF text
  wellformed: every XML part of a package parses (always true otherwise)
  cellTables: .docx only: the top-level tables as python-docx's cell grid
         gives them, the places a span or vertical merge repeats left empty
keep: the share of SOURCE's words found in OUTPUT in the same order; with
      tables-last a Word source counts its tables after its paragraphs
      (where a workbook puts them: on sheets after the text).
"""
import difflib
import json
import re
import sys
import zipfile
from html.parser import HTMLParser
from xml.etree import ElementTree as ET

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
MC_FALLBACK = "{http://schemas.openxmlformats.org/markup-compatibility/2006}Fallback"
TABLES_LAST = False
TOKEN = re.compile(r"[A-Za-z0-9]+|[\u4e00-\u9fff]")


def tokens(text):
    return TOKEN.findall(text)


def package_wellformed(path):
    with zipfile.ZipFile(path) as z:
        for name in z.namelist():
            if name.endswith(".xml") or name.endswith(".rels"):
                ET.fromstring(z.read(name))
    return True


def texts_in_order(element, tag):
    out = []
    def walk(e):
        if e.tag == MC_FALLBACK:
            return
        if e.tag == tag and e.text:
            out.append(e.text)
        for child in e:
            walk(child)
    walk(element)
    return out


def docx_row(tr):
    """The row on its grid: a cell spanning n columns is followed by n - 1
    empty ones; a cell a vertical merge covers is empty."""
    cells = []
    for tc in tr.findall(W + "tc"):
        span = tc.find(W + "tcPr/" + W + "gridSpan")
        cells.append(" ".join(texts_in_order(tc, W + "t")))
        cells.extend([""] * ((int(span.get(W + "val")) if span is not None else 1) - 1))
    return cells


def docx_probe(path):
    import docx
    docx.Document(path)  # python-docx must open it
    with zipfile.ZipFile(path) as z:
        body = ET.fromstring(z.read("word/document.xml")).find(W + "body")
    tables = []
    def top_tables(e, inside):
        for child in e:
            if child.tag == W + "tbl":
                if not inside:
                    tables.append([docx_row(tr) for tr in child.findall(W + "tr")])
                top_tables(child, True)
            else:
                top_tables(child, inside)
    top_tables(body, False)
    if TABLES_LAST:
        paragraphs = [e for e in body if e.tag != W + "tbl"]
        words = [t for e in paragraphs for t in texts_in_order(e, W + "t")]
        words += [cell for table in tables for row in table for cell in row]
        return " ".join(words), tables
    return " ".join(texts_in_order(body, W + "t")), tables


def python_docx_tables(path):
    import docx
    tables = []
    for table in docx.Document(path).tables:
        columns = len(table.columns)
        cells = table._cells  # one per grid place; a spanned cell repeats
        seen, rows = set(), []
        for start in range(0, len(cells), columns):
            row = []
            for cell in cells[start:start + columns]:
                row.append("" if id(cell) in seen else cell.text)
                seen.add(id(cell))
            rows.append(row)
        tables.append(rows)
    return tables


def xlsx_probe(path):
    import openpyxl
    wb = openpyxl.load_workbook(path)
    words, tables = [], []
    for ws in wb.worksheets:
        rows = []
        for row in ws.iter_rows():
            cells = ["" if c.value is None else str(c.value) for c in row]
            rows.append(cells)
            words.extend(cells)
        tables.append(rows)
    return " ".join(words), tables


def pptx_probe(path):
    with zipfile.ZipFile(path) as z:
        names = sorted((n for n in z.namelist() if re.match(r"ppt/slides/slide\d+\.xml$", n)),
                       key=lambda n: int(re.findall(r"\d+", n)[0]))
        words, tables = [], []
        for name in names:
            root = ET.fromstring(z.read(name))
            words.extend(texts_in_order(root, A + "t"))
            for tbl in root.iter(A + "tbl"):
                tables.append([[" ".join(texts_in_order(tc, A + "t")) for tc in tr.findall(A + "tc")]
                               for tr in tbl.findall(A + "tr")])
    return " ".join(words), tables


class PageText(HTMLParser):
    def __init__(self):
        super().__init__()
        self.parts, self.tables, self.depth, self.cell = [], [], 0, None

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.depth += 1
            if self.depth == 1:
                self.tables.append([])
        elif tag == "tr" and self.depth == 1:
            self.tables[-1].append([])
        elif tag in ("td", "th") and self.depth == 1:
            self.cell = []
            spans = dict(attrs)
            self.span = (int(spans.get("rowspan", 1)), int(spans.get("colspan", 1)))
        elif tag == "br":
            self.parts.append(" ")

    def handle_endtag(self, tag):
        if tag == "table":
            self.depth -= 1
        elif tag in ("td", "th") and self.depth == 1 and self.cell is not None:
            self.tables[-1][-1].append((" ".join(self.cell), self.span))
            self.cell = None
        elif tag in ("p", "li", "h1", "h2", "h3", "h4", "h5", "h6", "td", "th"):
            self.parts.append(" ")

    def handle_data(self, data):
        if self.lasttag in ("style", "title") and not self.tables and not self.parts:
            return
        self.parts.append(data)
        if self.cell is not None:
            self.cell.append(data)


def html_grid(rows):
    """Rows of (text, (rowspan, colspan)) laid on their grid; the places a
    span covers are empty."""
    grid, covered = [], set()
    for r, row in enumerate(rows):
        out, c = [], 0
        for text, (rowspan, colspan) in row:
            while (r, c) in covered:
                out.append("")
                c += 1
            out.append(text)
            out.extend([""] * (colspan - 1))
            for dr in range(rowspan):
                for dc in range(colspan):
                    if dr or dc:
                        covered.add((r + dr, c + dc))
            c += colspan
        while (r, c) in covered:
            out.append("")
            c += 1
        grid.append(out)
    return grid


def html_probe(path):
    parser = PageText()
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text.split("<body>", 1)[1] if "<body>" in text else text
    parser.feed(body)
    return "".join(parser.parts), [html_grid(rows) for rows in parser.tables]


def pdf_probe(path):
    import fitz
    with fitz.open(path) as doc:
        return " ".join(page.get_text() for page in doc), []


def probe(path):
    kind = path.rsplit(".", 1)[-1].lower()
    reader = {"docx": docx_probe, "xlsx": xlsx_probe, "pptx": pptx_probe, "html": html_probe, "pdf": pdf_probe}[kind]
    wellformed = package_wellformed(path) if kind in ("docx", "xlsx", "pptx") else True
    text, tables = reader(path)
    result = {"words": tokens(text), "tables": tables, "wellformed": wellformed}
    if kind == "docx":
        result["cellTables"] = python_docx_tables(path)
    return result


def kept(source, output, tables_last):
    global TABLES_LAST
    TABLES_LAST = tables_last
    a = probe(source)["words"]
    TABLES_LAST = False
    b = probe(output)["words"]
    if not a:
        return 1.0
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks()) / len(a)


def main():
    if sys.argv[1] == "words":
        print(json.dumps(probe(sys.argv[2]), ensure_ascii=False))
    else:
        print("%.4f" % kept(sys.argv[2], sys.argv[3], "tables-last" in sys.argv[4:]))


if __name__ == "__main__":
    main()
