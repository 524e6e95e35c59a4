#!/usr/bin/env python3
"""Writes a Word document with a numbered list on three levels (3., a),
(i)), interrupted by a paragraph, then continued, then restarted through a
second list of the same definition with a start override.

usage: make_numbered_list.py OUT.docx
"""
import sys

import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls, qn

NUMBERING = (
    '<w:abstractNum %s w:abstractNumId="90"><w:multiLevelType w:val="multilevel"/>'
    '<w:lvl w:ilvl="0"><w:start w:val="3"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%%1."/>'
    '<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl>'
    '<w:lvl w:ilvl="1"><w:start w:val="1"/><w:numFmt w:val="lowerLetter"/><w:lvlText w:val="%%2)"/>'
    '<w:pPr><w:ind w:left="1440" w:hanging="360"/></w:pPr></w:lvl>'
    '<w:lvl w:ilvl="2"><w:start w:val="1"/><w:numFmt w:val="lowerRoman"/><w:lvlText w:val="(%%3)"/>'
    '<w:pPr><w:ind w:left="2160" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>') % nsdecls("w")

ITEMS = [
    (None, 0, "Intro paragraph before the list"),
    (41, 0, "Alpha"), (41, 1, "Alpha one"), (41, 1, "Alpha two"), (41, 2, "Deep item"),
    (41, 0, "Beta"),
    (None, 0, "Middle paragraph"),
    (41, 0, "Gamma"),
    (42, 0, "Restarted"), (42, 0, "Again"),
]


def main(out):
    d = docx.Document()
    numbering = d.part.numbering_part.element
    # Definitions go before the lists that use them.
    numbering.insert(0, parse_xml(NUMBERING))
    numbering.append(parse_xml('<w:num %s w:numId="41"><w:abstractNumId w:val="90"/></w:num>' % nsdecls("w")))
    numbering.append(parse_xml(
        '<w:num %s w:numId="42"><w:abstractNumId w:val="90"/><w:lvlOverride w:ilvl="0">'
        '<w:startOverride w:val="1"/></w:lvlOverride></w:num>' % nsdecls("w")))
    for num_id, level, text in ITEMS:
        p = d.add_paragraph(text)
        if num_id is not None:
            p_pr = p._p.get_or_add_pPr()
            p_pr.append(parse_xml('<w:numPr %s><w:ilvl w:val="%d"/><w:numId w:val="%d"/></w:numPr>'
                                  % (nsdecls("w"), level, num_id)))
    d.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
