#!/usr/bin/env python3
"""Writes the Office documents that the Office-to-Office tests and benchmark
convert.

usage: make_office_fixtures.py KIND OUTPUT [PAGES]

KIND is one of
  docx   headings, bullet and numbered lists, styled runs (bold, italic,
         underline, colour, size, font, highlight), a table with merged
         cells and a table nested in a cell, a picture, Chinese text and the
         five markup characters; PAGES repeats the middle section (default 1)
  xlsx   two sheets: a header row, texts, numbers, a merged range, column
         widths, Chinese text and a cell in column AB; PAGES adds PAGES x 100
         rows of ten columns to the first sheet (default none)
  fodp   a flat OpenDocument presentation of three slides (styled text, a
         table, Chinese text) for LibreOffice to turn into a .pptx; PAGES
         repeats them (default 1)

Everything is deterministic.
"""
import sys

# Shared with the PDF-to-Word fixtures: the word list, the Chinese text and
# the PNG writer.
from make_word_fixtures import CHINESE, WORDS, png_bytes


def sentence(seed, count=12):
    return " ".join(WORDS[(seed * 7 + i * 3) % len(WORDS)] for i in range(count)) + "."


def make_docx(path, pages):
    import io
    from docx import Document
    from docx.enum.text import WD_COLOR_INDEX, WD_BREAK
    from docx.shared import Pt, RGBColor, Inches

    doc = Document()
    doc.add_heading("Quarterly Report 季度报告", level=1)
    p = doc.add_paragraph("Plain start, ")
    p.add_run("bold words").bold = True
    p.add_run(", ")
    p.add_run("italic words").italic = True
    p.add_run(", ")
    r = p.add_run("red Arial fourteen")
    r.font.color.rgb = RGBColor(0xC0, 0x00, 0x00)
    r.font.size = Pt(14)
    r.font.name = "Arial"
    p.add_run(", ")
    p.add_run("underlined").underline = True
    p.add_run(" and ")
    p.add_run("highlighted").font.highlight_color = WD_COLOR_INDEX.YELLOW
    p.add_run(" end.")
    doc.add_paragraph("Markup <a & b> \"quoted\" 'single'.")
    for seed in range(pages):
        doc.add_heading("Section %d overview" % (seed + 1), level=2)
        for k in range(3):
            doc.add_paragraph("Bullet %d %s" % (k + 1, WORDS[(seed + k) % len(WORDS)]), style="List Bullet")
        doc.add_paragraph("Numbered step %s" % WORDS[seed % len(WORDS)], style="List Number")
        for k in range(4):
            doc.add_paragraph(sentence(seed * 4 + k, 20))
        doc.add_paragraph(CHINESE)
        table = doc.add_table(rows=3, cols=3)
        table.style = "Table Grid"
        for i, row in enumerate(table.rows):
            for j, cell in enumerate(row.cells):
                cell.text = "R%dC%d %s" % (i + 1, j + 1, WORDS[(seed + i * 3 + j) % len(WORDS)])
        merged = table.cell(1, 0).merge(table.cell(2, 0))
        merged.text = "Merged %d" % (seed + 1)
        inner = table.cell(1, 2).add_table(rows=1, cols=2)
        inner.cell(0, 0).text = "Inner left"
        inner.cell(0, 1).text = "Inner right"
        tail = doc.add_paragraph("Tab\there and a break")
        tail.add_run().add_break(WD_BREAK.LINE)
        tail.add_run("after the break.")
        if seed == 0:
            doc.add_picture(io.BytesIO(png_bytes(8, 8, 1)), width=Inches(1))
    doc.add_heading("Closing 结语", level=1)
    doc.add_paragraph(sentence(99, 16))
    doc.save(path)


def make_xlsx(path, pages):
    from openpyxl import Workbook
    wb = Workbook()
    ws = wb.active
    ws.title = "Sales"
    ws.append(["Region", "Product", "Units", "Price"])
    for i in range(6):
        ws.append(["North %d" % i, WORDS[i], 10 + i, 2.5 * (i + 1)])
    ws["A9"] = "华东 地区"
    ws["AB3"] = "far column"
    ws.merge_cells("A10:C10")
    ws["A10"] = "Merged total"
    ws.column_dimensions["A"].width = 18
    ws.column_dimensions["B"].width = 12
    for i in range(pages * 100 if pages > 1 else 0):
        ws.append([sentence(i, 3)] + [i * 10 + j for j in range(9)])
    other = wb.create_sheet("Notes")
    other.append(["Note", "Text"])
    other.append(["1", "Markup <a & b>"])
    other.append(["2", CHINESE[:10]])
    wb.save(path)


FODP_HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:automatic-styles>
<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold" fo:color="#c00000"/></style:style>
</office:automatic-styles>
<office:body><office:presentation>
"""


def frame(y, text):
    return ('<draw:frame svg:x="1.5cm" svg:y="%scm" svg:width="22cm" svg:height="3cm"><draw:text-box>%s'
            '</draw:text-box></draw:frame>' % (y, text))


def make_fodp(path, pages):
    slides = []
    slides.append(frame(1.5, '<text:p>Deck title alpha</text:p>')
                  + frame(5, '<text:p>Plain then <text:span text:style-name="T1">bold red words</text:span> end</text:p>'
                          '<text:p>%s</text:p>' % sentence(3)))
    rows = "".join("<table:table-row>%s</table:table-row>" % "".join(
        "<table:table-cell><text:p>T%d%d %s</text:p></table:table-cell>" % (i, j, WORDS[i * 2 + j])
        for j in range(2)) for i in range(3))
    slides.append(frame(1.5, "<text:p>Table slide</text:p>")
                  + '<draw:frame svg:x="2cm" svg:y="6cm" svg:width="16cm" svg:height="4cm"><table:table>'
                    '<table:table-column table:number-columns-repeated="2"/>%s</table:table></draw:frame>' % rows)
    slides.append(frame(1.5, "<text:p>%s</text:p>" % CHINESE))
    slides = slides * pages
    body = "".join('<draw:page draw:name="page%d">%s</draw:page>' % (i + 1, s) for i, s in enumerate(slides))
    with open(path, "w", encoding="utf-8") as f:
        f.write(FODP_HEAD + body + "</office:presentation></office:body></office:document>\n")


def main():
    kind, path = sys.argv[1], sys.argv[2]
    pages = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    {"docx": lambda: make_docx(path, pages), "xlsx": lambda: make_xlsx(path, pages),
     "fodp": lambda: make_fodp(path, pages)}[kind]()


if __name__ == "__main__":
    main()
