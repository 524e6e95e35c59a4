#!/usr/bin/env python3
"""Small Word and PowerPoint packages written by hand, for the built-in PDF
engines' check that a PDF shows what its document holds.

usage: make_unplaceable_office.py OUT VARIANT

  deck-placed     five slides, each a title with its own position
  deck-unplaced   the same titles as placeholders without a position of their
                  own (a layout would give it; the package has none)
  word-strict     one paragraph in the Strict namespace of WordprocessingML
  word-empty      a document without text
"""
import sys
import zipfile

PRESENTATION_NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
                   'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
                   'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
RELS_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
TYPES_NS = "http://schemas.openxmlformats.org/package/2006/content-types"
OFFICE_DOCUMENT = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"


def title(text, placed):
    position = ('<a:xfrm><a:off x="914400" y="914400"/><a:ext cx="6000000" cy="1000000"/></a:xfrm>'
                if placed else '')
    return ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Title"/><p:cNvSpPr/><p:nvPr><p:ph type="title"/></p:nvPr>'
            '</p:nvSpPr><p:spPr>%s</p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:rPr lang="en-US" sz="2800"/>'
            '<a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>' % (position, text))


def deck(out, placed, slides=5):
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        overrides = ''.join('<Override PartName="/ppt/slides/slide%d.xml" ContentType="application/'
                            'vnd.openxmlformats-officedocument.presentationml.slide+xml"/>' % i
                            for i in range(1, slides + 1))
        z.writestr("[Content_Types].xml",
                   '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="%s"><Default Extension="rels" '
                   'ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" '
                   'ContentType="application/xml"/><Override PartName="/ppt/presentation.xml" ContentType="application/'
                   'vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"/>%s</Types>'
                   % (TYPES_NS, overrides))
        z.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s"><Relationship '
                   'Id="rId1" Type="%s" Target="ppt/presentation.xml"/></Relationships>' % (RELS_NS, OFFICE_DOCUMENT))
        ids = ''.join('<p:sldId id="%d" r:id="rId%d"/>' % (255 + i, i) for i in range(1, slides + 1))
        z.writestr("ppt/presentation.xml", '<?xml version="1.0" encoding="UTF-8"?><p:presentation %s><p:sldIdLst>%s'
                   '</p:sldIdLst><p:sldSz cx="9144000" cy="6858000"/></p:presentation>' % (PRESENTATION_NS, ids))
        rels = ''.join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                       'relationships/slide" Target="slides/slide%d.xml"/>' % (i, i) for i in range(1, slides + 1))
        z.writestr("ppt/_rels/presentation.xml.rels",
                   '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s">%s</Relationships>' % (RELS_NS, rels))
        for i in range(1, slides + 1):
            z.writestr("ppt/slides/slide%d.xml" % i,
                       '<?xml version="1.0" encoding="UTF-8"?><p:sld %s><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" '
                       'name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>%s</p:spTree></p:cSld></p:sld>'
                       % (PRESENTATION_NS, title("Roadmap part %d" % i, placed)))


def word(out, namespace, text):
    body = '<w:p><w:r><w:t>%s</w:t></w:r></w:p>' % text if text else '<w:p/>'
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml",
                   '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="%s"><Default Extension="rels" '
                   'ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" '
                   'ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/'
                   'vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>' % TYPES_NS)
        z.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s"><Relationship '
                   'Id="rId1" Type="%s" Target="word/document.xml"/></Relationships>' % (RELS_NS, OFFICE_DOCUMENT))
        z.writestr("word/document.xml", '<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="%s"><w:body>%s'
                   '</w:body></w:document>' % (namespace, body))


def main():
    out, variant = sys.argv[1:3]
    if variant == "deck-placed":
        deck(out, True)
    elif variant == "deck-unplaced":
        deck(out, False)
    elif variant == "word-strict":
        word(out, "http://purl.oclc.org/ooxml/wordprocessingml/main", "Strict quarterly report")
    elif variant == "word-empty":
        word(out, "http://schemas.openxmlformats.org/wordprocessingml/2006/main", "")
    else:
        raise SystemExit("unknown variant " + variant)


if __name__ == "__main__":
    main()
