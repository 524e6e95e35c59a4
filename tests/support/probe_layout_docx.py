#!/usr/bin/env python3
"""Prints what the layout-mode Word tests check in a .docx, as one JSON object.

usage: probe_layout_docx.py FILE.docx

Opening the file with python-docx is the first check. Reported: every table
(grid size from w:tblGrid, rows of cells with text, column span and vertical
merge, position on the page in twips when it floats there, from the page's
edge or its top margin), the texts of the anchored text boxes, the relationship ids of the
pictures, every section (page size, orientation, top margin; "final" for the
body's own), and the top-level body elements as a string of letters:
p paragraph, t table, s section break paragraph, b text box paragraph,
i picture paragraph, e empty paragraph (no runs).
"""
import json
import sys

from docx import Document
from docx.oxml.ns import qn

WPS = "{http://schemas.microsoft.com/office/word/2010/wordprocessingShape}"
A_BLIP = "{http://schemas.openxmlformats.org/drawingml/2006/main}blip"
R_EMBED = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed"


def text_of(element):
    return "\n".join("".join(t.text or "" for t in p.iter(qn("w:t"))) for p in element.iter(qn("w:p")))


def section(sect, final):
    size = sect.find(qn("w:pgSz"))
    margin = sect.find(qn("w:pgMar"))
    return {
        "w": int(size.get(qn("w:w"))) if size is not None else 0,
        "h": int(size.get(qn("w:h"))) if size is not None else 0,
        "orient": (size.get(qn("w:orient")) or "") if size is not None else "",
        "margin": int(margin.get(qn("w:top"))) if margin is not None else -1,
        "final": final,
    }


def top_margin_after(element):
    """The top margin of the section that holds the element, in twips."""
    for sibling in element.itersiblings():
        sect = sibling if sibling.tag == qn("w:sectPr") else None
        if sibling.tag == qn("w:p") and sibling.find(qn("w:pPr")) is not None:
            sect = sibling.find(qn("w:pPr")).find(qn("w:sectPr"))
        if sect is not None:
            margin = sect.find(qn("w:pgMar"))
            return int(margin.get(qn("w:top"))) if margin is not None else 0
    return 0


def table(tbl):
    grid = tbl.find(qn("w:tblGrid"))
    rows = []
    for tr in tbl.findall(qn("w:tr")):
        cells = []
        for tc in tr.findall(qn("w:tc")):
            pr = tc.find(qn("w:tcPr"))
            span = pr.find(qn("w:gridSpan")) if pr is not None else None
            vmerge = pr.find(qn("w:vMerge")) if pr is not None else None
            cells.append({
                "text": text_of(tc),
                "span": int(span.get(qn("w:val"))) if span is not None else 1,
                "vmerge": "" if vmerge is None else (vmerge.get(qn("w:val")) or "continue"),
                "bold": any(True for _ in tc.iter(qn("w:b"))),
                "font": next((f.get(qn("w:ascii")) for f in tc.iter(qn("w:rFonts"))), ""),
            })
        rows.append(cells)
    pr = tbl.find(qn("w:tblPr"))
    borders = pr.find(qn("w:tblBorders")) is not None
    place = pr.find(qn("w:tblpPr"))
    position = None
    if place is not None and place.get(qn("w:horzAnchor")) == "page":
        anchor = place.get(qn("w:vertAnchor"))
        if anchor in ("page", "margin"):
            top = top_margin_after(tbl) if anchor == "margin" else 0
            position = [int(place.get(qn("w:tblpX"))), int(place.get(qn("w:tblpY"))) + top]
    # Word refuses table properties out of their schema order.
    order = [child.tag.split("}")[1] for child in pr]
    return {"cols": len(grid.findall(qn("w:gridCol"))), "rows": rows, "borders": borders, "pagePosition": position,
            "propertyOrder": order}


def main():
    document = Document(sys.argv[1])
    body = document.element.body
    shape = []
    sections = []
    for child in body:
        if child.tag == qn("w:tbl"):
            shape.append("t")
        elif child.tag == qn("w:p"):
            ppr = child.find(qn("w:pPr"))
            if ppr is not None and ppr.find(qn("w:sectPr")) is not None:
                shape.append("s")
                sections.append(section(ppr.find(qn("w:sectPr")), False))
            elif any(True for _ in child.iter(WPS + "txbx")):
                shape.append("b")
            elif any(True for _ in child.iter(A_BLIP)):
                shape.append("i")
            elif not any(True for _ in child.iter(qn("w:r"))):
                shape.append("e")
            else:
                shape.append("p")
        elif child.tag == qn("w:sectPr"):
            sections.append(section(child, True))
    print(json.dumps({
        "tables": [table(t) for t in body.iter(qn("w:tbl"))],
        "textBoxes": [text_of(t) for t in body.iter(WPS + "txbx")],
        # the top of every text box on its page, in points
        "textBoxTops": [int(a.find(qn("wp:positionV")).find(qn("wp:posOffset")).text) / 12700.0
                        for a in body.iter(qn("wp:anchor")) if any(True for _ in a.iter(WPS + "txbx"))],
        "pictures": [b.get(R_EMBED) for b in body.iter(A_BLIP)],
        "sections": sections,
        "shape": "".join(shape),
        "paragraphs": [p.text for p in document.paragraphs if p.text],
    }, ensure_ascii=False))


if __name__ == "__main__":
    main()
