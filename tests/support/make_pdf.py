"""Writes a PDF whose pages carry exactly the content streams given.

Usage: make_pdf.py DESCRIPTION.json OUT.pdf

DESCRIPTION: {"objects": {"name": {"dict": "<< ... >>", "stream": "..."}},
       "pages": [{"width": 612, "height": 792, "rotate": 0,
                  "mediabox": [x0, y0, x1, y1], "cropbox": [...],
                  "resources": "<< ... >>", "content": "BT ... ET",
                  "keys": {"Annots": "[@a1]"}}]}
Inside dictionaries, "@name" stands for a reference to the object "name".
Streams are written as given (latin-1), uncompressed.
"""
import json
import re
import sys

import fitz


def main():
    description = json.load(open(sys.argv[1], encoding="utf-8"))
    doc = fitz.open()
    xrefs = {}
    objects = description.get("objects", {})
    for name in objects:
        xrefs[name] = doc.get_new_xref()

    def resolve(text):
        return re.sub(r"@([A-Za-z0-9_]+)", lambda m: "%d 0 R" % xrefs[m.group(1)], text)

    for name, obj in objects.items():
        xref = xrefs[name]
        doc.update_object(xref, resolve(obj.get("dict", "<<>>")))
        if "stream" in obj:
            doc.update_stream(xref, obj["stream"].encode("latin-1"), new=True, compress=False)

    for page_description in description["pages"]:
        width = page_description.get("width", 612)
        height = page_description.get("height", 792)
        page = doc.new_page(width=width, height=height)
        xref = page.xref
        content_xref = doc.get_new_xref()
        doc.update_object(content_xref, "<<>>")
        doc.update_stream(content_xref, page_description.get("content", "").encode("latin-1"), new=True, compress=False)
        doc.xref_set_key(xref, "Contents", "%d 0 R" % content_xref)
        doc.xref_set_key(xref, "Resources", resolve(page_description.get("resources", "<<>>")))
        if "mediabox" in page_description:
            doc.xref_set_key(xref, "MediaBox", "[%s]" % " ".join(str(v) for v in page_description["mediabox"]))
        if "cropbox" in page_description:
            doc.xref_set_key(xref, "CropBox", "[%s]" % " ".join(str(v) for v in page_description["cropbox"]))
        for key, value in page_description.get("keys", {}).items():
            doc.xref_set_key(xref, key, resolve(value))
        if page_description.get("rotate"):
            doc.xref_set_key(xref, "Rotate", str(page_description["rotate"]))
    doc.save(sys.argv[2], garbage=0, deflate=False)


if __name__ == "__main__":
    main()
