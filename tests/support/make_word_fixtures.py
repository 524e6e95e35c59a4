#!/usr/bin/env python3
"""Writes the Word documents that the PDF-to-Word tests and benchmark turn
into PDFs with LibreOffice.

usage: make_word_fixtures.py KIND OUTPUT.docx [PAGES]

KIND is one of
  rich      four A4 pages: headings, bold/italic/coloured runs, a picture,
            Chinese text, a running header and a numbered footer
  letter    one US Letter page of plain text
  pages     PAGES pages (default 10) of known English and Chinese text, one
            page break after each page, running header and numbered footer
  pictures  PAGES pages (default 20), each with a heading, text and a picture
  mixed     two pages, A4 portrait then A4 landscape: headings, a picture, a
            ruled table with merged cells, Chinese text, a running header

Everything is deterministic, so a test can read the source text back from the
.docx and compare it with what the converter produced.
"""
import struct
import sys
import tempfile
import zlib

from docx import Document
from docx.enum.section import WD_ORIENT, WD_SECTION
from docx.enum.text import WD_BREAK
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Inches, Mm, Pt, RGBColor

HEADER_TEXT = "Kalembrite Quarterly Review"
FOOTER_PREFIX = "Page "

WORDS = ("analysis market growth river signal harvest quantum lantern orbit "
         "meadow circuit beacon harbor velvet summit prism cascade thunder "
         "ember willow compass garnet horizon mosaic falcon timber crystal").split()

CHINESE = ("春江潮水连海平，海上明月共潮生。滟滟随波千万里，何处春江无月明。"
           "江流宛转绕芳甸，月照花林皆似霰。空里流霜不觉飞，汀上白沙看不见。"
           "江天一色无纤尘，皎皎空中孤月轮。江畔何人初见月，江月何年初照人。")


def png_bytes(width, height, seed):
    """A small RGB gradient picture, written without any imaging library."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes(((x * 255 // width + seed * 40) % 256,
                          (y * 255 // height) % 256,
                          (128 + seed * 70) % 256))
        rows.append(bytes(row))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def picture_file(seed):
    handle = tempfile.NamedTemporaryFile(suffix=".png", delete=False)
    handle.write(png_bytes(160, 100, seed))
    handle.close()
    return handle.name


def sentence(page, index, length=14):
    start = (page * 7 + index * 3) % len(WORDS)
    words = [WORDS[(start + k * 5) % len(WORDS)] for k in range(length)]
    return "Paragraph %d.%d: " % (page + 1, index + 1) + " ".join(words) + "."


def set_a4(section):
    section.page_width = Mm(210)
    section.page_height = Mm(297)
    section.top_margin = section.bottom_margin = Mm(25)
    section.left_margin = section.right_margin = Mm(25)


def add_page_field(paragraph):
    """Appends a PAGE field, so every page shows its own number."""
    run = paragraph.add_run()
    begin = OxmlElement("w:fldChar")
    begin.set(qn("w:fldCharType"), "begin")
    instruction = OxmlElement("w:instrText")
    instruction.set(qn("xml:space"), "preserve")
    instruction.text = " PAGE "
    end = OxmlElement("w:fldChar")
    end.set(qn("w:fldCharType"), "end")
    run._r.append(begin)
    run._r.append(instruction)
    run._r.append(end)


def add_running_header_footer(section):
    section.header.paragraphs[0].text = HEADER_TEXT
    footer = section.footer.paragraphs[0]
    footer.text = FOOTER_PREFIX
    add_page_field(footer)


def page_break(document):
    document.add_paragraph().add_run().add_break(WD_BREAK.PAGE)


def use_font(document, name="Liberation Serif", size=11):
    style = document.styles["Normal"]
    style.font.name = name
    style.font.size = Pt(size)
    style.element.rPr.rFonts.set(qn("w:eastAsia"), "Noto Sans CJK SC")


def make_rich(path):
    document = Document()
    use_font(document)
    set_a4(document.sections[0])
    add_running_header_footer(document.sections[0])
    document.add_heading("Annual Results Overview", level=1)
    styled = document.add_paragraph("The year closed with ")
    styled.add_run("strong growth").bold = True
    styled.add_run(" in every region, ")
    styled.add_run("well ahead of plan").italic = True
    styled.add_run(", and the ")
    red = styled.add_run("red flagged")
    red.font.color.rgb = RGBColor(0xC0, 0x10, 0x10)
    styled.add_run(" items were resolved.")
    document.add_paragraph(CHINESE[:32])
    document.add_picture(picture_file(1), width=Inches(2.5))
    document.add_paragraph("Closing remarks for the first page.")
    page_break(document)
    for page in range(1, 4):
        # Numbered headings stay off the top edge, where a repeated numbered
        # text counts as a running header.
        document.add_paragraph(sentence(page, 0))
        document.add_heading("Section %d" % page, level=2)
        for index in range(1, 3):
            document.add_paragraph(sentence(page, index))
        document.add_paragraph(CHINESE[page * 8:page * 8 + 24])
        if page < 3:
            page_break(document)
    document.save(path)


def make_letter(path):
    document = Document()
    use_font(document)
    section = document.sections[0]
    section.page_width = Inches(8.5)
    section.page_height = Inches(11)
    document.add_heading("Letter size memo", level=1)
    for index in range(3):
        document.add_paragraph(sentence(0, index))
    document.save(path)


def make_pages(path, pages):
    document = Document()
    use_font(document)
    set_a4(document.sections[0])
    add_running_header_footer(document.sections[0])
    for page in range(pages):
        document.add_paragraph(sentence(page, 0, 24))
        document.add_heading("Chapter %d" % (page + 1), level=2)
        for index in range(1, 6):
            document.add_paragraph(sentence(page, index, 24))
        document.add_paragraph(CHINESE[(page * 11) % 60:(page * 11) % 60 + 30])
        if page + 1 < pages:
            page_break(document)
    document.save(path)


def make_pictures(path, pages):
    document = Document()
    use_font(document)
    set_a4(document.sections[0])
    for page in range(pages):
        document.add_paragraph(sentence(page, 0, 30))
        document.add_heading("Figure page %d" % (page + 1), level=2)
        document.add_picture(picture_file(page), width=Inches(4))
        document.add_paragraph(sentence(page, 1, 30))
        if page + 1 < pages:
            page_break(document)
    document.save(path)

MIXED_TABLE = [["Region", "", "Share"],
               ["North", "412", "38%"],
               ["South", "389", "35%"],
               ["合计", "801", "73%"]]


def make_mixed(path):
    document = Document()
    use_font(document)
    set_a4(document.sections[0])
    add_running_header_footer(document.sections[0])
    document.add_heading("Quarterly Slides", level=1)
    document.add_paragraph("Sales rose in every region during the third quarter.")
    document.add_picture(picture_file(2), width=Inches(2))
    table = document.add_table(rows=len(MIXED_TABLE), cols=3)
    table.style = "Table Grid"
    for r, row in enumerate(MIXED_TABLE):
        for c, text in enumerate(row):
            if text:
                table.cell(r, c).text = text
    merged = table.cell(0, 0).merge(table.cell(0, 1))
    for paragraph in merged.paragraphs[1:]:
        paragraph._element.getparent().remove(paragraph._element)
    document.add_paragraph(CHINESE[:24])
    landscape = document.add_section(WD_SECTION.NEW_PAGE)
    landscape.orientation = WD_ORIENT.LANDSCAPE
    landscape.page_width, landscape.page_height = Mm(297), Mm(210)
    document.add_heading("Outlook", level=2)
    document.add_paragraph("The landscape page closes the report with a short outlook.")
    document.save(path)


def main():
    kind, output = sys.argv[1], sys.argv[2]
    pages = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    if kind == "rich":
        make_rich(output)
    elif kind == "letter":
        make_letter(output)
    elif kind == "pages":
        make_pages(output, pages or 10)
    elif kind == "pictures":
        make_pictures(output, pages or 20)
    elif kind == "mixed":
        make_mixed(output)
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
