#!/usr/bin/env python3
"""Prints what the PDF-to-Word tests check in a .docx, as one JSON object.

usage: probe_docx.py FILE.docx

Opening the file with python-docx is itself the first check: a package Word
would reject fails here. The body paragraphs, page breaks, pictures (anchored
or inline, with the bytes of the image parts they point at) and the page size
of every section are reported.
"""
import json
import sys

from docx import Document
from docx.oxml.ns import qn

A_BLIP = "{http://schemas.openxmlformats.org/drawingml/2006/main}blip"
R_EMBED = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed"


def main():
    document = Document(sys.argv[1])
    body = document.element.body
    paragraphs = [p.text for p in document.paragraphs]
    runs = [[r.text, bool(r.bold), bool(r.italic),
             str(r.font.color.rgb) if r.font.color is not None and r.font.color.rgb is not None else ""]
            for p in document.paragraphs for r in p.runs if r.text]
    page_breaks = sum(1 for br in body.iter(qn("w:br")) if br.get(qn("w:type")) == "page")
    pictures = []
    for blip in body.iter(A_BLIP):
        rel = document.part.rels.get(blip.get(R_EMBED))
        size = len(rel.target_part.blob) if rel is not None and not rel.is_external else 0
        pictures.append({"rel": blip.get(R_EMBED), "bytes": size})
    sections = []
    for sect in body.iter(qn("w:sectPr")):
        size = sect.find(qn("w:pgSz"))
        margin = sect.find(qn("w:pgMar"))
        sections.append({
            "margin": int(margin.get(qn("w:left"))) if margin is not None else -1,
            "w": int(size.get(qn("w:w"))) if size is not None else 0,
            "h": int(size.get(qn("w:h"))) if size is not None else 0,
            "orient": (size.get(qn("w:orient")) or "") if size is not None else "",
        })
    print(json.dumps({
        "paragraphs": paragraphs,
        "runs": runs,
        "pageBreaks": page_breaks,
        "pictures": pictures,
        "sections": sections,
    }, ensure_ascii=False))


if __name__ == "__main__":
    main()
