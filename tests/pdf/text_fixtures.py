"""Small PDFs of exactly placed text for the page-text tests.

Usage: text_fixtures.py NAME OUT.pdf
       text_fixtures.py NAME --text   the text in reading order, for the
                                      fixtures that return it
Coordinates below are fitz's: points from the top-left corner, the point of
insert_text being the baseline start of the text.
"""
import re
import sys

import fitz

W, H = 595, 842


def width(text, font="helv", size=12):
    return fitz.get_text_length(text, fontname=font, fontsize=size)


def put(page, x, y, text, font="helv", size=12, color=(0, 0, 0)):
    page.insert_text((x, y), text, fontname=font, fontsize=size, color=color)
    return x + width(text, font, size) if font not in ("china-s",) else x + size * len(text)


def styles(doc):
    page = doc.new_page(width=W, height=H)
    # Two words set apart by a gap wider than a quarter of the size.
    x = put(page, 72, 100, "Hello")
    put(page, x + 5, 100, "world")
    # CJK set apart: stays joined.
    x = put(page, 72, 140, "中文", font="china-s")
    put(page, x + 5, 140, "测试", font="china-s")
    # A bold word inside a line.
    x = put(page, 72, 180, "This is ")
    x = put(page, x, 180, "bold", font="hebo")
    put(page, x, 180, " text")
    # Sizes 10.9 and 11 share a run, 12 is smoothed into it, 12.5 is not.
    x = put(page, 72, 220, "aa", size=10.9)
    x = put(page, x, 220, "bb", size=11)
    x = put(page, x, 220, "cc", size=12)
    put(page, x, 220, "dd", size=12.5)
    # A superscript far above its line's centre.
    x = put(page, 72, 260, "mc")
    put(page, x + 0.5, 248, "2", size=7)
    # Colour and italic.
    put(page, 72, 300, "Red words", color=(1, 0, 0))
    put(page, 72, 340, "Slanted", font="tiit")
    # Below 4 pt the size comes from the glyph boxes, and never under 8 pt.
    put(page, 72, 380, "tiny", size=3)


def paragraphs(doc):
    page = doc.new_page(width=W, height=H)
    # A three-line paragraph: shared left edge, line step 1.2 x size.
    for i, text in enumerate(["The first line of the text", "goes on in the second line",
                              "and ends in the third line."]):
        put(page, 72, 100 + i * 14.4, text)
    # A first line ending in an ideographic full stop closes its block.
    put(page, 72, 200, "第一行到此结束。", font="china-s")
    put(page, 72, 214.4, "第二行另起一段", font="china-s")
    # One line set in two objects with a gap of a few points.
    x = put(page, 72, 300, "left")
    put(page, x + 6, 300, "right")
    x = put(page, 72, 340, "中文", font="china-s")
    put(page, x + 6, 340, "测试", font="china-s")
    # A taller rectangle after a smaller one on the same baseline.
    x = put(page, 72, 400, "small")
    put(page, x + 5, 400, "TALL", size=16)
    # Two rectangles whose centres are 0.4 and 0.6 points apart (the right one
    # higher); fonts of one size, so the centres differ by the shift alone.
    put(page, 300, 500, "B1")
    put(page, 72, 500.4, "A1")
    put(page, 300, 600, "B2")
    put(page, 72, 600.6, "A2")


def text_lines(doc):
    page = doc.new_page(width=W, height=H)
    put(page, 72, 100, "two  spaces")
    x = put(page, 72, 160, "plain ")
    put(page, x, 160, "bold", font="hebo")


PANGRAM = ["The quick brown fox jumps over the lazy dog and runs",
           "far away into the green hills behind the old farm",
           "where nobody has seen it since the long cold winter"]


def fragments(doc):
    page = doc.new_page(width=W, height=H)
    for i, line in enumerate(PANGRAM):
        x = 72
        y = 100 + i * 14.4
        for ch in line:
            if ch != " ":
                put(page, x, y, ch)
            x += width(ch)
    page = doc.new_page(width=W, height=H)
    for i, line in enumerate(PANGRAM):
        put(page, 72, 100 + i * 14.4, line)


def two_columns(doc):
    page = doc.new_page(width=W, height=H)
    left = ["Left column one", "left column two", "left column three."]
    right = ["Right column one", "right column two", "right column three."]
    for i, text in enumerate(left):
        put(page, 72, 100 + i * 14.4, text)
    for i, text in enumerate(right):
        put(page, 320, 100 + i * 14.4, text)


def empty_page(doc):
    page = doc.new_page(width=W, height=H)
    page.draw_rect(fitz.Rect(72, 72, 200, 200), color=(0, 0, 0))


def running(doc, pages, header, footer, body_pages=None):
    for n in range(1, pages + 1):
        page = doc.new_page(width=W, height=H)
        if header and (body_pages is None or n in body_pages):
            put(page, 72, 50, header(n))
        put(page, 72, 300, "Body text of page %d, different on every page: %s." % (n, "x" * n))
        if footer:
            f = footer(n)
            if f:
                put(page, 280, 800, f)


def running_styles(doc):
    # Header: a title and a date; footer: "第 N 页".
    for n in range(1, 11):
        page = doc.new_page(width=W, height=H)
        put(page, 72, 50, "Quarterly Report")
        put(page, 420, 50, "2024-03-%02d" % n)
        put(page, 72, 300, "Body %d" % n + " words" * n)
        put(page, 280, 800, "第 %d 页" % n, font="china-s")


def page_dash(doc):
    running(doc, 6, None, lambda n: "- %d -" % n)


def page_word(doc):
    running(doc, 5, None, lambda n: "Page %d" % n)


def number_only(doc):
    running(doc, 6, None, lambda n: "%d" % n)


def two_pages(doc):
    running(doc, 2, lambda n: "Same Title", lambda n: "Page %d" % n)


def late_footer(doc):
    running(doc, 50, None, lambda n: "Late footer %d" % n if n >= 25 else None)


def title_12_of_20(doc):
    running(doc, 20, lambda n: "Repeated Title", None, body_pages=set(range(1, 13)))


def title_11_of_20(doc):
    running(doc, 20, lambda n: "Repeated Title", None, body_pages=set(range(1, 12)))


def table_report(doc):
    # A running title and "Page N"; every page's table starts inside the
    # header band and repeats its dates and its "Layoff Permanent" cells.
    for n in range(1, 5):
        page = doc.new_page(width=W, height=H)
        put(page, 72, 40, "Layoff Report")
        for row in range(8):
            y = 90 + 40 * row
            put(page, 72, y, "2015-07-%02d" % (row + 1))
            put(page, 220, y, "Layoff Permanent")
            put(page, 420, y, "%d" % (10 * n + row))
        put(page, 280, 800, "Page %d" % n)


def faux_bold(doc):
    # A heading drawn four times a fraction of a point apart, as producers
    # fake a bold face; then ordinary text with doubled letters.
    page = doc.new_page(width=W, height=H)
    for dx, dy in ((0, 0), (0.3, 0), (0, 0.3), (0.3, 0.3)):
        put(page, 72 + dx, 100 + dy, "Faux Bold Heading", size=16)
        put(page, 72 + dx, 140 + dy, "구분", font="korea", size=16)
    put(page, 72, 200, "All letters stay: bookkeeper 1000 llama.")


def long_text(doc):
    # Fifty pages of ordinary paragraphs, for the benchmark.
    words = ("analysis of the page text runs lines paragraphs blocks header footer "
             "documents conversion quality speed measure").split()
    for n in range(50):
        page = doc.new_page(width=W, height=H)
        put(page, 72, 40, "Benchmark Document")
        y = 80
        k = n
        while y < 780:
            line = " ".join(words[(k + i) % len(words)] for i in range(10))
            put(page, 72, y, line, size=11)
            y += 13.2
            k += 3
            if k % 7 == 0:
                y += 8
        put(page, 280, 815, "Page %d" % (n + 1), size=9)


WRITER_WORDS = ("analysis market growth river signal harvest quantum lantern orbit meadow circuit "
         "beacon harbor velvet summit prism cascade thunder ember willow").split()


def writer_line(seed, count=10):
    return " ".join(WRITER_WORDS[(seed * 7 + k * 3) % len(WRITER_WORDS)] for k in range(count))


def word_writer_text(doc):
    """For the Word writers' fingerprints (tests/data/pdf_to_word_parts.txt):
    ten pages of paragraphs under a running header and a numbered footer."""
    for n in range(10):
        page = doc.new_page(width=595, height=842)
        page.insert_text((72, 40), "Quarterly Review", fontsize=9)
        y = 90
        for paragraph in range(5):
            for row in range(4):
                page.insert_text((72, y), writer_line(n * 20 + paragraph * 4 + row) + ("." if row == 3 else ""),
                                 fontsize=11)
                y += 14
            y += 12
        page.insert_text((72, y + 10), "- " + writer_line(n + 3, 6), fontsize=11)
        page.insert_text((280, 815), "Page %d" % (n + 1), fontsize=9)


def word_writer_tables(doc):
    """For the Word writers: a ruled table with text around it, and a table laid out by alignment."""
    for n in range(2):
        page = doc.new_page(width=595, height=842)
        page.insert_text((72, 60), "Figures for part %d" % (n + 1), fontsize=14)
        for r in range(5):
            page.draw_line((70, 100 + r * 22), (470, 100 + r * 22))
        for c in range(5):
            page.draw_line((70 + c * 100, 100), (70 + c * 100, 188))
        for r in range(4):
            for c in range(4):
                page.insert_text((76 + c * 100, 116 + r * 22), "%s %d" % (WRITER_WORDS[(r * 4 + c + n) % 20], r * c),
                                 fontsize=10)
        y = 260
        for r in range(4):
            for c, x in enumerate((72, 220, 380)):
                page.insert_text((x, y), WRITER_WORDS[(r * 3 + c + 5) % 20].capitalize(), fontsize=11)
            y += 18
        page.insert_text((72, 400), writer_line(n + 9), fontsize=11)


def word_writer_pictures(doc):
    """For the Word writers: text with a picture, a page that is only a picture, a page of drawing
    alone (written as a picture of itself), a landscape page."""
    pix = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, 32, 24), 0)
    for x in range(32):
        for y in range(24):
            pix.set_pixel(x, y, ((x * 8) % 256, (y * 10) % 256, 128))
    page = doc.new_page(width=595, height=842)
    page.insert_text((72, 72), writer_line(1), fontsize=12)
    page.insert_image(fitz.Rect(72, 100, 300, 270), pixmap=pix)
    page.insert_text((72, 300), writer_line(2), fontsize=12)
    page = doc.new_page(width=595, height=842)
    page.insert_image(fitz.Rect(0, 0, 595, 842), pixmap=pix)
    page = doc.new_page(width=595, height=842)
    page.draw_rect(fitz.Rect(100, 100, 400, 300), color=(0.2, 0.3, 0.8), fill=(0.9, 0.8, 0.1))
    page.draw_circle((300, 500), 80, color=(0.8, 0.1, 0.1))
    page = doc.new_page(width=842, height=595)
    page.insert_text((72, 72), writer_line(3), fontsize=12)


# Raw content streams: the text matrix of every line is written out, as the
# producers of turned and column text do.

def raw_page(doc, content, width=W, height=H, rotate=0):
    """A page whose content is `content`, with Helvetica as /helv."""
    page = doc.new_page(width=width, height=height)
    page.insert_text((0, -100), " ", fontname="helv", fontsize=1)  # registers the font
    doc.update_stream(page.get_contents()[0], content.encode("latin-1"))
    if rotate:
        page.set_rotation(rotate)
    return page


def shown(text, x, y, size=12, matrix=(1, 0, 0, 1), word_spacing=0):
    a, b, c, d = matrix
    return "BT /helv %g Tf %g Tw %g %g %g %g %g %g Tm (%s) Tj ET\n" % (size, word_spacing, a, b, c, d, x, y, text)


UPWARDS = (0, 1, -1, 0)
DOWNWARDS = (0, -1, 1, 0)

TURNED_UP = ["Upward paragraph begins near", "the bottom edge and climbs", "over three short lines."]
TURNED_DOWN = ["Downward paragraph starts", "at the top and descends", "toward the footer line."]


def turned_text(doc):
    """A heading, a paragraph read upwards (90 degrees) and one read downwards (270)."""
    content = shown("Turned text sample", 72, 780, size=14)
    for i, line in enumerate(TURNED_UP):
        content += shown(line, 120 + i * 14.4, 200, matrix=UPWARDS)
    for i, line in enumerate(TURNED_DOWN):
        content += shown(line, 400 - i * 14.4, 700, matrix=DOWNWARDS)
    raw_page(doc, content)
    return "\n".join(["Turned text sample"] + TURNED_UP + TURNED_DOWN)


TURNED_PAGE_LINES = ["Landscape report drawn upright", "on a page the viewer turns", "a quarter to the right."]
TURNED_PAGE_CELLS = [["Region", "Units sold"], ["North coast", "1200 boxes"], ["South plain", "930 crates"]]


def turned_page(doc):
    """Upright content on a page whose /Rotate is 90: three lines and a ruled 3 x 2 table."""
    content = ""
    for i, line in enumerate(TURNED_PAGE_LINES):
        content += shown(line, 72, 780 - i * 14.4)
    top, row, xs = 700, 24, (72, 232, 392)
    for r in range(len(TURNED_PAGE_CELLS) + 1):
        content += "%g %g m %g %g l S\n" % (xs[0], top - r * row, xs[-1], top - r * row)
    for x in xs:
        content += "%g %g m %g %g l S\n" % (x, top, x, top - row * len(TURNED_PAGE_CELLS))
    for r, cells in enumerate(TURNED_PAGE_CELLS):
        for c, text in enumerate(cells):
            content += shown(text, xs[c] + 6, top - r * row - 16, size=11)
    raw_page(doc, content, rotate=90)
    return "\n".join(TURNED_PAGE_LINES + [" ".join(cells) for cells in TURNED_PAGE_CELLS])


VERTICAL_COLUMNS = ["竖排文字从上到下", "第二列在左边继续", "最后一列到此结束"]
VERTICAL_CELLS = [["地区名称", "销售数量", "备注说明"], ["北方", "1200", "良好"]]


def vertical_cjk(doc):
    """CJK written in columns (a font in vertical writing mode): three columns
    read from the right, and a ruled table whose header cells are columns too."""
    page = doc.new_page(width=W, height=H)
    page.insert_text((0, -100), "中", fontname="china-s", fontsize=1)  # registers the font
    font = page.get_fonts()[0][0]
    doc.xref_set_key(font, "Encoding", "/UniGB-UTF16-V")

    def hex_text(text):
        return "<" + text.encode("utf-16-be").hex() + ">"

    content = ""
    for i, column in enumerate(VERTICAL_COLUMNS):
        content += "BT /china-s 14 Tf 1 0 0 1 %g 760 Tm %s Tj ET\n" % (400 - i * 20, hex_text(column))
    xs, ys = (72, 172, 272, 372), (500, 420, 390)
    for y in ys:
        content += "%g %g m %g %g l S\n" % (xs[0], y, xs[-1], y)
    for x in xs:
        content += "%g %g m %g %g l S\n" % (x, ys[0], x, ys[-1])
    for c, text in enumerate(VERTICAL_CELLS[0]):
        content += "BT /china-s 12 Tf 1 0 0 1 %g 490 Tm %s Tj ET\n" % (xs[c] + 44, hex_text(text))
    doc.update_stream(page.get_contents()[0], content.encode("latin-1"))
    # The data row is written across, as usual, in a font of its own.
    for c, text in enumerate(VERTICAL_CELLS[1]):
        page.insert_text((xs[c] + 8, 842 - 400), text, fontname="china-t", fontsize=12)
    return "\n".join(VERTICAL_COLUMNS + [" ".join(row) for row in VERTICAL_CELLS])


COLUMN_WORDS = ("the page of text runs in two or three narrow columns and every line is set "
                "flush at both edges so that the gap between the columns stays the same "
                "width from the top of the page down to its last line of words").split()


def column_lines(first_word, count, width, size):
    """`count` lines of words, each filling `width` at `size` points."""
    lines, n = [], first_word
    for _ in range(count):
        words = []
        while True:
            word = COLUMN_WORDS[(n * 7 + n // len(COLUMN_WORDS)) % len(COLUMN_WORDS)]
            if words and fitz.get_text_length(" ".join(words + [word]), fontname="helv", fontsize=size) > width:
                break
            words.append(word)
            n += 1
        lines.append(words)
    return lines, n


def columns(doc, count):
    """`count` justified columns of 10 pt text with 14 pt gutters, one column after
    the other in the content, two paragraphs per column."""
    size, gutter, left, right = 10, 14, 72, 523
    width = (right - left - gutter * (count - 1)) / count
    content, n, text = "", 0, []
    for c in range(count):
        x = left + c * (width + gutter)
        y = 760
        for paragraph in range(2):
            lines, n = column_lines(n, 6, width, size)
            for i, words in enumerate(lines):
                natural = fitz.get_text_length(" ".join(words), fontname="helv", fontsize=size)
                last = i == len(lines) - 1
                spacing = 0 if last or len(words) < 2 else (width - natural) / (len(words) - 1)
                content += shown(" ".join(words), x, y, size=size, word_spacing=spacing)
                y -= 12
            y -= 12
            text.append(" ".join(" ".join(words) for words in lines))
    raw_page(doc, content)
    return "\n".join(text)


def two_columns_narrow(doc):
    return columns(doc, 2)


def three_columns_narrow(doc):
    return columns(doc, 3)


ARABIC_LINE = "مرحبا بالعالم الجميل"
HEBREW_LINE = "שלום עולם יפה"
ARABIC_PRICE = "السعر 250 دينار"
HEBREW_WORDS = "ספר חדש על הים"


def shown_order(line):
    """The characters of a right-to-left line in the order they are shown,
    left to right: reversed, with its figures reading left to right."""
    return re.sub(r"[0-9]+", lambda m: m.group(0)[::-1], line[::-1])


def right_to_left(doc):
    """A line of Arabic, one of Hebrew and one of Arabic with a figure in DejaVu
    Sans, their glyphs in the order shown (as shaping producers write them),
    under a Latin line; then a Hebrew line set word by word from the right."""
    page = doc.new_page(width=W, height=H)
    path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    page.insert_font(fontname="dejavu", fontfile=path)
    font = fitz.Font(fontfile=path)
    page.insert_text((72, 100), "Greeting in two scripts", fontname="dejavu", fontsize=14)
    for y, line in ((140, ARABIC_LINE), (180, HEBREW_LINE), (220, ARABIC_PRICE)):
        x = 523 - font.text_length(line, fontsize=14)
        page.insert_text((x, y), shown_order(line), fontname="dejavu", fontsize=14)
    # Word by word from the right edge, each word an object of its own.
    x = 523
    for word in HEBREW_WORDS.split(" "):
        x -= font.text_length(word, fontsize=14)
        page.insert_text((x, 260), shown_order(word), fontname="dejavu", fontsize=14)
        x -= font.text_length(" ", fontsize=14)
    return "\n".join(["Greeting in two scripts", ARABIC_LINE, HEBREW_LINE, ARABIC_PRICE, HEBREW_WORDS])


def main():
    name, out = sys.argv[1], sys.argv[2]
    doc = fitz.open()
    text = globals()[name](doc)
    if out == "--text":
        sys.stdout.write(text or "")
    else:
        doc.save(out)


if __name__ == "__main__":
    main()
