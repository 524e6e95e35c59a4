#!/usr/bin/env python3
"""Writes a deck as common generators write it: slide placeholders without
shape properties of their own (their boxes and text styles come from the
layout and master, the titles anchored at the middle or the bottom of their
boxes), a master with a dark background and white text through
its colour map, a hidden slide and a slide with a background of its own (dark green).

usage: make_inherited_deck.py OUT.pptx
"""
import sys
import zipfile

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "application/vnd.openxmlformats-officedocument.presentationml"
EMU = 12700  # per point


def rels(items):
    body = "".join('<Relationship Id="%s" Type="%s/%s" Target="%s"/>' % (i, REL, t, target)
                   for i, t, target in items)
    return '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="%s">%s</Relationships>' % (PKG_REL, body)


def xfrm(x, y, w, h):
    return ('<a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            % (x * EMU, y * EMU, w * EMU, h * EMU))


def placeholder(shape_id, name, ph, box=None, paragraphs="<a:p><a:endParaRPr/></a:p>", body_pr="<a:bodyPr/>"):
    sp_pr = "<p:spPr>%s</p:spPr>" % xfrm(*box) if box else "<p:spPr/>"
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>'
            '<p:nvPr>%s</p:nvPr></p:nvSpPr>%s<p:txBody>%s<a:lstStyle/>%s</p:txBody></p:sp>'
            % (shape_id, name, ph, sp_pr, body_pr, paragraphs))


def paragraph(text, level=0):
    ppr = '<a:pPr lvl="%d"/>' % level if level else ""
    return '<a:p>%s<a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r></a:p>' % (ppr, text)


def tree(shapes):
    return ('<p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
            '<p:grpSpPr/>%s</p:spTree>' % shapes)


THEME = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
         '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Dark"><a:themeElements>'
         '<a:clrScheme name="Dark"><a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
         '<a:dk2><a:srgbClr val="1B2A49"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>'
         '<a:accent1><a:srgbClr val="4F81BD"/></a:accent1><a:accent2><a:srgbClr val="C0504D"/></a:accent2>'
         '<a:accent3><a:srgbClr val="9BBB59"/></a:accent3><a:accent4><a:srgbClr val="8064A2"/></a:accent4>'
         '<a:accent5><a:srgbClr val="4BACC6"/></a:accent5><a:accent6><a:srgbClr val="F79646"/></a:accent6>'
         '<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink>'
         '</a:clrScheme><a:fontScheme name="Plain"><a:majorFont><a:latin typeface="DejaVu Sans"/><a:ea typeface=""/>'
         '<a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="DejaVu Sans"/><a:ea typeface=""/>'
         '<a:cs typeface=""/></a:minorFont></a:fontScheme><a:fmtScheme name="Plain"><a:fillStyleLst>'
         '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
         '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst><a:lnStyleLst>'
         '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
         '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
         '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst>'
         '<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>'
         '<a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst>'
         '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
         '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements>'
         '</a:theme>')


def level_style(sizes, bold=False, align=None, bulleted=()):
    out = ""
    for i, size in enumerate(sizes):
        bullet = '<a:buChar char="&#8226;"/>' if i in bulleted else "<a:buNone/>"
        attrs = ' marL="%d" indent="0"' % (i * 30 * EMU)
        if align:
            attrs += ' algn="%s"' % align
        out += ('<a:lvl%dpPr%s><a:spcBef><a:spcPts val="600"/></a:spcBef>%s<a:defRPr sz="%d"%s>'
                '<a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/></a:defRPr>'
                '</a:lvl%dpPr>' % (i + 1, attrs, bullet, size * 100, ' b="1"' if bold else "", i + 1))
    return out


# Boxes in points on a 720 x 405 slide: the master's, and the layouts' own.
MASTER_TITLE = (40, 20, 640, 70)
MASTER_BODY = (40, 110, 640, 260)
CONTENT_BODY = (60, 120, 600, 240)   # the content layout moves its body
TITLE_SLIDE_TITLE = (60, 110, 600, 90)
TITLE_SLIDE_SUBTITLE = (110, 220, 500, 90)

MASTER = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldMaster %s><p:cSld>'
          '<p:bg><p:bgPr><a:solidFill><a:schemeClr val="bg2"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>%s</p:cSld>'
          '<p:clrMap bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" accent1="accent1" accent2="accent2" accent3="accent3" '
          'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
          '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/><p:sldLayoutId id="2147483650" r:id="rId2"/>'
          '</p:sldLayoutIdLst><p:txStyles><p:titleStyle>%s</p:titleStyle><p:bodyStyle>%s</p:bodyStyle>'
          '<p:otherStyle>%s</p:otherStyle></p:txStyles></p:sldMaster>') % (
    NS,
    tree(placeholder(2, "Title Placeholder", '<p:ph type="title"/>', MASTER_TITLE,
                     paragraph("Master title prompt"),
                     '<a:bodyPr lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="ctr"/>')
         + placeholder(3, "Text Placeholder", '<p:ph type="body" idx="1"/>', MASTER_BODY,
                       paragraph("Master text prompt"))
         # The master's own drawing: stays out of the slides.
         + '<p:sp><p:nvSpPr><p:cNvPr id="9" name="Band"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
           '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="C0504D"/>'
           '</a:solidFill></p:spPr></p:sp>' % xfrm(0, 395, 720, 10)),
    level_style([36], bold=True, align="ctr"), level_style([24, 20, 18], bulleted=(1,)), level_style([14]))

LAYOUT_TITLE_SLIDE = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldLayout %s type="title" preserve="1">'
                      '<p:cSld name="Title Slide">%s</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
                      '</p:sldLayout>') % (
    NS, tree(placeholder(2, "Title 1", '<p:ph type="ctrTitle"/>', TITLE_SLIDE_TITLE, paragraph("Click to add title"),
                         '<a:bodyPr anchor="b"/>')
             + placeholder(3, "Subtitle 2", '<p:ph type="subTitle" idx="1"/>', TITLE_SLIDE_SUBTITLE,
                           paragraph("Click to add subtitle"))))

# The content layout's title has no box of its own: the master's holds.
LAYOUT_CONTENT = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldLayout %s type="obj" preserve="1">'
                  '<p:cSld name="Title and Content">%s</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
                  '</p:sldLayout>') % (
    NS, tree(placeholder(2, "Title 1", '<p:ph type="title"/>', None, paragraph("Click to add title"))
             + placeholder(3, "Content 2", '<p:ph idx="1"/>', CONTENT_BODY, paragraph("Click to add text"))))


def slide(shapes, extra_attrs="", background=""):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sld %s%s><p:cSld>%s%s</p:cSld>'
            '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>') % (NS, extra_attrs, background, tree(shapes))


SLIDES = [
    (2, slide(placeholder(2, "Title 1", '<p:ph type="ctrTitle"/>', None, paragraph("Quarterly Review Opening"))
              + placeholder(3, "Subtitle 2", '<p:ph type="subTitle" idx="1"/>', None,
                            paragraph("Prepared by the planning office")))),
    (1, slide(placeholder(2, "Title 1", '<p:ph type="title"/>', None, paragraph("Revenue grew this year"))
              + placeholder(3, "Content 2", '<p:ph idx="1"/>', None,
                            paragraph("Sales rose in every region") + paragraph("North led with new stores", 1)
                            + paragraph("South kept its margins", 1) + paragraph("Costs stayed flat")))),
    (1, slide(placeholder(2, "Title 1", '<p:ph type="title"/>', None, paragraph("HiddenSlideTitle"))
              + placeholder(3, "Content 2", '<p:ph idx="1"/>', None, paragraph("HiddenSlideWords")),
              ' show="0"')),
    (1, slide(placeholder(2, "Title 1", '<p:ph type="title"/>', None, paragraph("Plans for next year"))
              + placeholder(3, "Content 2", '<p:ph idx="1"/>', None,
                            paragraph("Open three offices") + paragraph("Hire twelve engineers"))
              + '<p:sp><p:nvSpPr><p:cNvPr id="4" name="Note"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                '<p:spPr>%s</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="1400">'
                '<a:solidFill><a:srgbClr val="FFFF00"/></a:solidFill></a:rPr><a:t>Footnote on a green page</a:t>'
                '</a:r></a:p></p:txBody></p:sp>' % xfrm(60, 370, 400, 25),
              background='<p:bg><p:bgPr><a:solidFill><a:srgbClr val="3A5F0B"/></a:solidFill><a:effectLst/>'
                         '</p:bgPr></p:bg>')),
]


def main(out):
    overrides = [("/ppt/presentation.xml", CT + ".presentation.main+xml"),
                 ("/ppt/slideMasters/slideMaster1.xml", CT + ".slideMaster+xml"),
                 ("/ppt/slideLayouts/slideLayout1.xml", CT + ".slideLayout+xml"),
                 ("/ppt/slideLayouts/slideLayout2.xml", CT + ".slideLayout+xml"),
                 ("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml")]
    overrides += [("/ppt/slides/slide%d.xml" % (i + 1), CT + ".slide+xml") for i in range(len(SLIDES))]
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             + "".join('<Override PartName="%s" ContentType="%s"/>' % o for o in overrides) + '</Types>')
    slide_ids = "".join('<p:sldId id="%d" r:id="rId%d"/>' % (256 + i, 10 + i) for i in range(len(SLIDES)))
    presentation = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:presentation %s>'
                    '<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>'
                    '<p:sldIdLst>%s</p:sldIdLst><p:sldSz cx="9144000" cy="5143500"/><p:notesSz cx="6858000" cy="9144000"/>'
                    '<p:defaultTextStyle>%s</p:defaultTextStyle></p:presentation>') % (NS, slide_ids, level_style([18]))
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("_rels/.rels", rels([("rId1", "officeDocument", "ppt/presentation.xml")]))
        z.writestr("ppt/presentation.xml", presentation)
        z.writestr("ppt/_rels/presentation.xml.rels", rels(
            [("rId1", "slideMaster", "slideMasters/slideMaster1.xml"), ("rId2", "theme", "theme/theme1.xml")]
            + [("rId%d" % (10 + i), "slide", "slides/slide%d.xml" % (i + 1)) for i in range(len(SLIDES))]))
        z.writestr("ppt/theme/theme1.xml", THEME)
        z.writestr("ppt/slideMasters/slideMaster1.xml", MASTER)
        z.writestr("ppt/slideMasters/_rels/slideMaster1.xml.rels", rels(
            [("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"),
             ("rId2", "slideLayout", "../slideLayouts/slideLayout2.xml"),
             ("rId3", "theme", "../theme/theme1.xml")]))
        for n, layout in ((1, LAYOUT_CONTENT), (2, LAYOUT_TITLE_SLIDE)):
            z.writestr("ppt/slideLayouts/slideLayout%d.xml" % n, layout)
            z.writestr("ppt/slideLayouts/_rels/slideLayout%d.xml.rels" % n,
                       rels([("rId1", "slideMaster", "../slideMasters/slideMaster1.xml")]))
        for i, (layout, xml) in enumerate(SLIDES):
            z.writestr("ppt/slides/slide%d.xml" % (i + 1), xml)
            z.writestr("ppt/slides/_rels/slide%d.xml.rels" % (i + 1),
                       rels([("rId1", "slideLayout", "../slideLayouts/slideLayout%d.xml" % layout)]))


if __name__ == "__main__":
    main(sys.argv[1])
