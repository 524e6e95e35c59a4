"""Writes a PDF whose pages carry exactly the content streams given.

Usage: make_pdf.py SPEC.json OUT.pdf

SPEC: {"objects": {"name": {"dict": "<< ... >>", "stream": "..."}},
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
    spec = json.load(open(sys.argv[1], encoding="utf-8"))
    doc = fitz.open()
    xrefs = {}
    objects = spec.get("objects", {})
    for name in objects:
        xrefs[name] = doc.get_new_xref()

    def resolve(text):
        return re.sub(r"@([A-Za-z0-9_]+)", lambda m: "%d 0 R" % xrefs[m.group(1)], text)

    for name, obj in objects.items():
        xref = xrefs[name]
        doc.update_object(xref, resolve(obj.get("dict", "<<>>")))
        if "stream" in obj:
            doc.update_stream(xref, obj["stream"].encode("latin-1"), new=True, compress=False)

    for page_spec in spec["pages"]:
        width = page_spec.get("width", 612)
        height = page_spec.get("height", 792)
        page = doc.new_page(width=width, height=height)
        xref = page.xref
        content_xref = doc.get_new_xref()
        doc.update_object(content_xref, "<<>>")
        doc.update_stream(content_xref, page_spec.get("content", "").encode("latin-1"), new=True, compress=False)
        doc.xref_set_key(xref, "Contents", "%d 0 R" % content_xref)
        doc.xref_set_key(xref, "Resources", resolve(page_spec.get("resources", "<<>>")))
        if "mediabox" in page_spec:
            doc.xref_set_key(xref, "MediaBox", "[%s]" % " ".join(str(v) for v in page_spec["mediabox"]))
        if "cropbox" in page_spec:
            doc.xref_set_key(xref, "CropBox", "[%s]" % " ".join(str(v) for v in page_spec["cropbox"]))
        for key, value in page_spec.get("keys", {}).items():
            doc.xref_set_key(xref, key, resolve(value))
        if page_spec.get("rotate"):
            doc.xref_set_key(xref, "Rotate", str(page_spec["rotate"]))
    doc.save(sys.argv[2], garbage=0, deflate=False)


if __name__ == "__main__":
    main()
