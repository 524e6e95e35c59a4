"""Writes a PDF of a table of figures set in Word as reports set them, turned
into PDF by LibreOffice.

Usage: make_tabbed_table.py OUT.pdf [tabs|cells]

tabs (the default): tab stops, a right tab with a dot leader after each label,
right tabs for the figures, indents for the hierarchy.
cells: a table without borders, figures right-aligned in their cells, a
centred header over each pair of columns, a label that wraps in its cell.
"""
import os, subprocess, sys, tempfile
import docx
from docx.shared import Inches, Pt
from docx.enum.text import WD_TAB_ALIGNMENT, WD_TAB_LEADER
out = sys.argv[1]
mode = sys.argv[2] if len(sys.argv) > 2 else "tabs"
d = docx.Document()
def line(text, indent=0.0, leader=True):
    p = d.add_paragraph()
    f = p.paragraph_format
    f.space_after = Pt(0)
    f.space_before = Pt(0)
    f.left_indent = Inches(indent)
    f.tab_stops.add_tab_stop(Inches(3.6), WD_TAB_ALIGNMENT.RIGHT, WD_TAB_LEADER.DOTS if leader else WD_TAB_LEADER.SPACES)
    f.tab_stops.add_tab_stop(Inches(4.8), WD_TAB_ALIGNMENT.RIGHT)
    f.tab_stops.add_tab_stop(Inches(6.0), WD_TAB_ALIGNMENT.RIGHT)
    p.add_run(text)
def cells_table():
    from docx.enum.text import WD_ALIGN_PARAGRAPH
    d.add_paragraph("Table 5. Households by size and tenure")
    rows = [["", "Owners", "", "Renters", ""], ["Size", "2010", "2020", "2010", "2020"],
            ["One person", "1,204", "1,388", "2,550", "2,702"], ["Two persons", "3,310", "3,295", "1,020", "1,101"],
            ["Three or more", "4,001", "3,870", "980", "1,002"], ["Total", "8,515", "8,553", "4,550", "4,805"]]
    t = d.add_table(rows=len(rows), cols=5)
    t.cell(0, 1).merge(t.cell(0, 2))
    t.cell(0, 3).merge(t.cell(0, 4))
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            if r == 0 and c in (2, 4):
                continue
            cell = t.cell(r, c)
            cell.text = text
            if c > 0:
                cell.paragraphs[0].alignment = WD_ALIGN_PARAGRAPH.CENTER if r == 0 else WD_ALIGN_PARAGRAPH.RIGHT
    # The first column is narrow enough for "Three or more" to wrap.
    for r in range(len(rows)):
        t.cell(r, 0).width = Inches(0.9)
    d.add_paragraph("Source: Housing survey.")
if mode == "cells":
    cells_table()
else:
    d.add_paragraph("Table 4. Employment by industry, 2019 and 2020 (thousands)")
    line("Industry\t2019\t2020\tChange", leader=False)
for label, a, b, c, indent in ([] if mode == "cells" else [("All industries", "12,345", "12,001", "-2.8%", 0), ("Agriculture", "1,204", "1,188", "-1.3%", 0.2),
                               ("Crops", "804", "790", "-1.7%", 0.4), ("Livestock", "400", "398", "-0.5%", 0.4),
                               ("Manufacturing", "3,310", "3,150", "-4.8%", 0.2), ("Services", "7,831", "7,663", "-2.1%", 0.2)]):
    line("%s\t%s\t%s\t%s" % (label, a, b, c), indent)
if mode != "cells":
    d.add_paragraph()
    d.add_paragraph("Source: Labour force survey.")
work = tempfile.mkdtemp()
d.save(os.path.join(work, "tabbed.docx"))
subprocess.run(["soffice", "-env:UserInstallation=file://" + work + "/profile", "--headless", "--norestore",
                "--convert-to", "pdf", "--outdir", work, os.path.join(work, "tabbed.docx")],
               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.replace(os.path.join(work, "tabbed.pdf"), out)
