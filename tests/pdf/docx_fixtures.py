"""Word documents of known text, for converting to PDF with LibreOffice.

Usage: docx_fixtures.py NAME OUT.docx   writes the document
       docx_fixtures.py NAME --text     prints its body text, one paragraph a line
"""
import sys

from docx import Document
from docx.enum.text import WD_ALIGN_PARAGRAPH, WD_BREAK
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Pt, RGBColor

WORDS = ("river stone window garden letter market winter paper signal orange "
         "bridge candle forest silver harbor meadow lantern engine pocket thunder "
         "valley mirror basket ribbon planet saddle timber violet whistle anchor").split()

HANZI = "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下过子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两体制机当使点从业本去把性好应开它合还因由其些然前外天政四日那社义事平形相全表间样与关各重新线内数正心反你明看原又么利比或但质气第向道命此变条只没结解问意建月公无系军很情者最立代想已通并提直题党程展五果料象员革位入常文总次品式活设及管特件长求老头基资边流路级少图山统接知较将组见计别她手角期根论运农指几九区强放决西被干做必战先回则任取据处队南给色光门即保治北造百规热领七海口东导器压志世金增争济阶油思术极交受联什认六共权收证改清己美再采转更单风切打白教速花带安场身车例真务具万每目至达走积示议声报斗完类八离华名确才科张信马节话米整空元况今集温传土许步群广石记需段研界拉林律叫且究观越织装影算低持音众书布复容儿须际商非验连断深难近矿千周委素技备半办青省列习响约支般史感劳便团往酸历市克何除消构府称太准精值号率族维划选标写存候毛亲快效斯院查江型眼王按格养易置派层片始却专状育厂京识适属圆包火住调满县局照参红细引听该铁价严"


def words(seed, count):
    return " ".join(WORDS[(seed * 7 + i * 3 + (i * i) // 4) % len(WORDS)] for i in range(count))


def hanzi(seed, count):
    return "".join(HANZI[(seed * 11 + i * 5) % len(HANZI)] for i in range(count))


def add_field(paragraph, instruction):
    run = paragraph.add_run()
    begin = OxmlElement("w:fldChar")
    begin.set(qn("w:fldCharType"), "begin")
    run._r.append(begin)
    run = paragraph.add_run()
    text = OxmlElement("w:instrText")
    text.set(qn("xml:space"), "preserve")
    text.text = instruction
    run._r.append(text)
    run = paragraph.add_run()
    end = OxmlElement("w:fldChar")
    end.set(qn("w:fldCharType"), "end")
    run._r.append(end)


def set_fonts(run, latin, east_asian=None):
    run.font.name = latin
    rpr = run._r.get_or_add_rPr()
    fonts = rpr.find(qn("w:rFonts"))
    if fonts is None:
        fonts = OxmlElement("w:rFonts")
        rpr.append(fonts)
    fonts.set(qn("w:eastAsia"), east_asian or latin)


def base_document(header_text, footer_parts):
    doc = Document()
    normal = doc.styles["Normal"]
    normal.font.name = "DejaVu Serif"
    normal.font.size = Pt(11)
    normal.element.get_or_add_rPr()
    section = doc.sections[0]
    section.header.is_linked_to_previous = False
    hp = section.header.paragraphs[0]
    hp.text = header_text
    hp.alignment = WD_ALIGN_PARAGRAPH.CENTER
    fp = section.footer.paragraphs[0]
    fp.alignment = WD_ALIGN_PARAGRAPH.CENTER
    for part in footer_parts:
        if part.startswith("FIELD "):
            add_field(fp, part[6:])
        else:
            fp.add_run(part)
    return doc


def report(build):
    """Ten pages: headings, plain, bold, italic, coloured, justified and
    Chinese paragraphs; header title, footer "Page N of M"."""
    doc = base_document("Kalembrite Quarterly Review",
                        ["Page ", "FIELD PAGE", " of ", "FIELD NUMPAGES"]) if build else None
    texts = []
    for page in range(10):
        heading = "Chapter %d %s" % (page + 1, words(page, 3).title())
        texts.append(heading)
        if build:
            p = doc.add_paragraph()
            r = p.add_run(heading)
            r.bold = True
            r.font.size = Pt(16)
            set_fonts(r, "DejaVu Sans")
        for k in range(4):
            seed = page * 5 + k
            if k == 2:
                text = hanzi(seed, 90) + "。" + hanzi(seed + 1, 40) + "。"
            else:
                text = words(seed, 45 + 5 * k).capitalize() + "."
            texts.append(text)
            if not build:
                continue
            p = doc.add_paragraph()
            if k == 2:
                r = p.add_run(text)
                set_fonts(r, "Noto Sans CJK SC", "Noto Sans CJK SC")
            elif k == 1:
                half = text.split(" ")
                first = " ".join(half[:10]) + " "
                r = p.add_run(first)
                r.bold = True
                r2 = p.add_run(" ".join(half[10:]))
                r2.italic = (page % 2 == 0)
                r2.font.color.rgb = RGBColor(0x1F, 0x4E, 0x79)
            else:
                p.add_run(text)
                if k == 3:
                    p.alignment = WD_ALIGN_PARAGRAPH.JUSTIFY
        if build and page < 9:
            doc.add_paragraph().add_run().add_break(WD_BREAK.PAGE)
    return doc, texts


def chinese(build):
    """Five pages of Chinese and mixed text in Noto CJK with "第 N 页" footers."""
    doc = base_document("年度工作报告", ["第 ", "FIELD PAGE", " 页"]) if build else None
    texts = []
    for page in range(5):
        for k in range(3):
            seed = page * 3 + k
            if k == 1:
                text = hanzi(seed, 30) + "，使用 Qt 6 和 MuPDF 完成" + hanzi(seed + 2, 25) + "。"
            else:
                text = hanzi(seed, 70) + "。"
            texts.append(text)
            if build:
                r = doc.add_paragraph().add_run(text)
                set_fonts(r, "Noto Serif CJK SC" if k == 0 else "Noto Sans CJK SC",
                          "Noto Serif CJK SC" if k == 0 else "Noto Sans CJK SC")
                if k == 2:
                    r.bold = True
        if page == 0:
            # A Latin run, then Chinese characters whose glyphs stand apart.
            texts.append("Kalembrite一二三小人八入上下")
            if build:
                p = doc.add_paragraph()
                r = p.add_run("Kalembrite")
                r.bold = True
                set_fonts(r, "DejaVu Sans")
                r = p.add_run("一二三小人八入上下")
                set_fonts(r, "Noto Sans CJK SC", "Noto Sans CJK SC")
        if build and page < 4:
            doc.add_paragraph().add_run().add_break(WD_BREAK.PAGE)
    return doc, texts


def set_tracking(run, twips):
    rpr = run._r.get_or_add_rPr()
    spacing = OxmlElement("w:spacing")
    spacing.set(qn("w:val"), str(twips))
    rpr.append(spacing)


def tracked(build):
    """Letter-spaced text (character spacing in twentieths of a point) beside
    plain words, and a bulleted list."""
    doc = Document() if build else None
    texts = []
    for text, twips, size in (("Spaced Heading", 40, 20), ("Letter spaced body text in a sentence.", 20, 11),
                              ("Wide tracking here", 80, 11), ("Tight tracking there", -10, 11)):
        texts.append(text)
        if build:
            r = doc.add_paragraph().add_run(text)
            r.font.size = Pt(size)
            set_tracking(r, twips)
    texts.append("Plain words then spaced words end plain.")
    if build:
        p = doc.add_paragraph()
        p.add_run("Plain words then ")
        set_tracking(p.add_run("spaced words"), 60)
        p.add_run(" end plain.")
    for item in ("First list item", "Second list item"):
        texts.append("\u2022 " + item)
        if build:
            doc.add_paragraph(item, style="List Bullet")
    return doc, texts


def right_to_left(build):
    """Right-to-left paragraphs (Arabic and Hebrew, each with a figure and a
    Latin word inside) under a Latin heading, as a Word user writes them;
    LibreOffice shapes them and shows their pieces in their own order."""
    doc = Document() if build else None
    texts = ["Report in two scripts",
             "مرحبا بالعالم الجميل، هذا نص عربي طويل يحتوي على الرقم 2024 وكلمة Word في وسطه.",
             "שלום עולם, זה טקסט בעברית עם המספר 42 והמילה Linux באמצע."]
    if build:
        doc.add_paragraph(texts[0])
        for text in texts[1:]:
            paragraph = doc.add_paragraph(text)
            paragraph._p.get_or_add_pPr().insert(0, OxmlElement("w:bidi"))
            for run in paragraph.runs:
                run._r.get_or_add_rPr().append(OxmlElement("w:rtl"))
    return doc, texts


def main():
    name = sys.argv[1]
    if sys.argv[2] == "--text":
        _, texts = globals()[name](False)
        sys.stdout.write("\n".join(texts) + "\n")
        return
    doc, _ = globals()[name](True)
    doc.save(sys.argv[2])


if __name__ == "__main__":
    main()
