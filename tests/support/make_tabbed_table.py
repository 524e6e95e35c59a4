"""Writes a PDF of a table set with tab stops in Word, as reports often are: a
right tab with a dot leader after each label, right tabs for the figures,
indents for the hierarchy, turned into PDF by LibreOffice.

Usage: make_tabbed_table.py OUT.pdf
"""
import os, subprocess, sys, tempfile
import docx
from docx.shared import Inches, Pt
from docx.enum.text import WD_TAB_ALIGNMENT, WD_TAB_LEADER
out = sys.argv[1]
d = docx.Document()
d.add_paragraph("Table 4. Employment by industry, 2019 and 2020 (thousands)")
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
line("Industry\t2019\t2020\tChange", leader=False)
for label, a, b, c, indent in [("All industries", "12,345", "12,001", "-2.8%", 0), ("Agriculture", "1,204", "1,188", "-1.3%", 0.2),
                               ("Crops", "804", "790", "-1.7%", 0.4), ("Livestock", "400", "398", "-0.5%", 0.4),
                               ("Manufacturing", "3,310", "3,150", "-4.8%", 0.2), ("Services", "7,831", "7,663", "-2.1%", 0.2)]:
    line("%s\t%s\t%s\t%s" % (label, a, b, c), indent)
d.add_paragraph()
d.add_paragraph("Source: Labour force survey.")
work = tempfile.mkdtemp()
d.save(os.path.join(work, "tabbed.docx"))
subprocess.run(["soffice", "-env:UserInstallation=file://" + work + "/profile", "--headless", "--norestore",
                "--convert-to", "pdf", "--outdir", work, os.path.join(work, "tabbed.docx")],
               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.replace(os.path.join(work, "tabbed.pdf"), out)
