#!/usr/bin/env python3
"""Writes the SVG sources of Kalembrite's icons into resources/icons/.

The icons share one drawing language: a file page in the colour of its format
with a white mark on it; a conversion shows the source page behind the target
page, a same-format conversion or a compression adds a round badge. Toolbar and
row icons are 24-unit line drawings. Edit this script and run it again rather
than editing the SVG files by hand; the build renders the SVGs to PNG.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "icons"

COLOURS = {
    "pdf": "#e5484d", "word": "#2b6cde", "excel": "#1f9d55", "ppt": "#e8692c",
    "txt": "#64748b", "html": "#8b5cf6", "image": "#0ea5a4", "video": "#6366f1",
    "audio": "#db2777", "gif": "#f59e0b",
}

# Letters as strokes in a cell 10 units high; (path, width).
LETTERS = {
    "P": ("M0,10 V0 H4 A3,3 0 0 1 4,6 H0", 7),
    "D": ("M0,0 H2.5 A5,5 0 0 1 2.5,10 H0 Z", 7.5),
    "F": ("M6,0 H0 V10 M0,5 H5", 6),
    "G": ("M7.6,2.2 A5,5 0 1 0 8,6 V5.6 H4.8", 8),
    "I": ("M0,0 V10", 0),
    "W": ("M0,0 L2.6,10 L5.2,2.6 L7.8,10 L10.4,0", 10.4),
    "X": ("M0,0 L8,10 M8,0 L0,10", 8),
    "T": ("M0,0 H8 M4,0 V10", 8),
}


def word_mark(text, cx, cy, height, stroke):
    """White stroked letters centred on (cx, cy)."""
    gap = 2.6
    widths = [LETTERS[c][1] for c in text]
    total = sum(widths) + gap * (len(text) - 1)
    scale = height / 10.0
    x = cx - total * scale / 2
    y = cy - height / 2
    parts = []
    for c, w in zip(text, widths):
        parts.append(f'<path transform="translate({x:.2f},{y:.2f}) scale({scale:.3f})" '
                     f'd="{LETTERS[c][0]}" stroke-width="{stroke / scale:.3f}"/>')
        x += (w + gap) * scale
    return ('<g fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round">'
            + "".join(parts) + "</g>")


def glyph(kind, cx, cy, size):
    """The white mark of a format, about `size` units tall, centred on (cx, cy)."""
    s = size
    if kind == "pdf":
        return word_mark("PDF", cx, cy, s * 0.42, s * 0.12)
    if kind == "gif":
        return word_mark("GIF", cx, cy, s * 0.42, s * 0.12)
    if kind == "word":
        return word_mark("W", cx, cy, s * 0.62, s * 0.15)
    if kind == "excel":
        return word_mark("X", cx, cy, s * 0.62, s * 0.15)
    if kind == "ppt":
        return word_mark("P", cx, cy, s * 0.62, s * 0.15)
    if kind == "txt":
        w = s * 0.62
        lines = "".join(
            f'<path d="M{cx - w / 2:.2f},{cy - s * 0.27 + i * s * 0.18:.2f} h{w * (1 if i % 2 == 0 else 0.68):.2f}"/>'
            for i in range(4))
        return f'<g fill="none" stroke="#ffffff" stroke-width="{s * 0.1:.2f}" stroke-linecap="round">{lines}</g>'
    if kind == "html":
        a = s * 0.2
        return (f'<g fill="none" stroke="#ffffff" stroke-width="{s * 0.11:.2f}" stroke-linecap="round" '
                f'stroke-linejoin="round"><path d="M{cx - a:.2f},{cy - a:.2f} l{-a:.2f},{a:.2f} l{a:.2f},{a:.2f}'
                f' M{cx + a:.2f},{cy - a:.2f} l{a:.2f},{a:.2f} l{-a:.2f},{a:.2f}"/>'
                f'<path d="M{cx + a * 0.35:.2f},{cy - a * 1.25:.2f} L{cx - a * 0.35:.2f},{cy + a * 1.25:.2f}"/></g>')
    if kind == "image":
        w, h = s * 0.7, s * 0.52
        x0, y0 = cx - w / 2, cy - h / 2
        return (f'<g fill="#ffffff"><circle cx="{x0 + w * 0.72:.2f}" cy="{y0 + h * 0.22:.2f}" r="{s * 0.08:.2f}"/>'
                f'<path d="M{x0:.2f},{y0 + h:.2f} L{x0 + w * 0.34:.2f},{y0 + h * 0.35:.2f} '
                f'L{x0 + w * 0.58:.2f},{y0 + h * 0.72:.2f} L{x0 + w * 0.72:.2f},{y0 + h * 0.52:.2f} '
                f'L{x0 + w:.2f},{y0 + h:.2f} Z"/></g>')
    if kind == "video":
        a = s * 0.28
        return (f'<path fill="#ffffff" stroke="#ffffff" stroke-width="{s * 0.05:.2f}" stroke-linejoin="round" '
                f'd="M{cx - a * 0.8:.2f},{cy - a:.2f} L{cx + a:.2f},{cy:.2f} L{cx - a * 0.8:.2f},{cy + a:.2f} Z"/>')
    if kind == "audio":
        r = s * 0.11
        return (f'<g fill="#ffffff"><circle cx="{cx - s * 0.16:.2f}" cy="{cy + s * 0.2:.2f}" r="{r:.2f}"/>'
                f'<circle cx="{cx + s * 0.2:.2f}" cy="{cy + s * 0.12:.2f}" r="{r:.2f}"/></g>'
                f'<path fill="none" stroke="#ffffff" stroke-width="{s * 0.07:.2f}" stroke-linejoin="round" '
                f'd="M{cx - s * 0.16 + r * 0.85:.2f},{cy + s * 0.2:.2f} V{cy - s * 0.24:.2f} '
                f'L{cx + s * 0.2 + r * 0.85:.2f},{cy - s * 0.32:.2f} V{cy + s * 0.12:.2f}"/>')
    raise KeyError(kind)


def page(x, y, w, h, colour, outline=None):
    fold = w * 0.3
    r = 4
    d = (f"M{x + r},{y} H{x + w - fold} L{x + w},{y + fold} V{y + h - r} "
         f"Q{x + w},{y + h} {x + w - r},{y + h} H{x + r} Q{x},{y + h} {x},{y + h - r} "
         f"V{y + r} Q{x},{y} {x + r},{y} Z")
    stroke = f' stroke="{outline}" stroke-width="3" stroke-linejoin="round"' if outline else ""
    corner = (f'<path d="M{x + w - fold},{y} V{y + fold - 3} Q{x + w - fold},{y + fold} {x + w - fold + 3},{y + fold} '
              f'H{x + w} Z" fill="#ffffff" fill-opacity="0.45"/>')
    return f'<path d="{d}" fill="{colour}"{stroke}/>' + corner


def badge(kind, colour, cx=48, cy=48, r=14):
    body = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff"/><circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="{colour}"/>'
    g = '<g fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round">'
    if kind == "convert":
        a = r * 0.5
        g += (f'<path d="M{cx - a},{cy - 1} A{a},{a} 0 0 1 {cx + a - 0.5},{cy - 3}"/>'
              f'<path d="M{cx + a + 2.5},{cy - 6} L{cx + a - 0.2},{cy - 2.2} L{cx + a - 4.5},{cy - 3.8}"/>'
              f'<path d="M{cx + a},{cy + 1} A{a},{a} 0 0 1 {cx - a + 0.5},{cy + 3}"/>'
              f'<path d="M{cx - a - 2.5},{cy + 6} L{cx - a + 0.2},{cy + 2.2} L{cx - a + 4.5},{cy + 3.8}"/>')
    elif kind == "compress":
        g += (f'<path d="M{cx - 5},{cy} H{cx + 5}"/>'
              f'<path d="M{cx},{cy - 7.5} V{cy - 3} M{cx - 3},{cy - 6} L{cx},{cy - 3} L{cx + 3},{cy - 6}"/>'
              f'<path d="M{cx},{cy + 7.5} V{cy + 3} M{cx - 3},{cy + 6} L{cx},{cy + 3} L{cx + 3},{cy + 6}"/>')
    elif kind == "into":
        g += (f'<path d="M{cx - 5.5},{cy} H{cx + 5}"/>'
              f'<path d="M{cx + 0.5},{cy - 4.5} L{cx + 5},{cy} L{cx + 0.5},{cy + 4.5}"/>')
    return body + g + "</g>"


def svg(body, size=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{body}</svg>\n')


def conversion(source, target):
    back = page(6, 3, 32, 40, COLOURS[source]) + glyph(source, 19, 25, 20)
    front = page(23, 19, 36, 43, COLOURS[target], outline="#ffffff") + glyph(target, 39, 44, 26)
    return svg(back + front)


def single(kind, extra=None, badge_colour=None):
    body = page(9, 3, 42, 54, COLOURS[kind]) + glyph(kind, 29 if extra else 30, 31 if extra else 33, 30)
    if extra:
        body += badge(extra, badge_colour or COLOURS[kind])
    return svg(body)


def line_icon(paths, colour, size=24, width=2):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 24 24" '
            f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round">{paths}</svg>\n')


def arrow(up):
    d = "M7,14 L12,9 L17,14" if up else "M7,10 L12,15 L17,10"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
            '<circle cx="12" cy="12" r="11" fill="#ffffff" fill-opacity="0.85"/>'
            f'<path d="{d}" fill="none" stroke="#334155" stroke-width="2.6" stroke-linecap="round" '
            'stroke-linejoin="round"/></svg>\n')


def app_icon():
    """A white page on the brand gradient with the round conversion badge."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#3b82f6"/><stop offset="1" stop-color="#6d4fe8"/></linearGradient></defs>'
            '<rect x="2" y="2" width="60" height="60" rx="14" fill="url(#g)"/>'
            '<path d="M17,10 H33 L43,20 V50 Q43,53 40,53 H17 Q14,53 14,50 V13 Q14,10 17,10 Z" fill="#ffffff"/>'
            '<path d="M33,10 V17 Q33,20 36,20 H43 Z" fill="#c7d6fb"/>'
            '<g fill="none" stroke="#3b6ff0" stroke-width="3" stroke-linecap="round">'
            '<path d="M20,27 H35 M20,34 H35 M20,41 H28"/></g>'
            + badge("convert", "#f59e0b", cx=45, cy=45, r=15) +
            '</svg>\n')


KINDS = {
    "video_convert": ("video", "convert"), "video_gif": ("video", "gif"),
    "video_audio": ("video", "audio"), "gif_video": ("gif", "video"),
    "video_compress": ("video", "compress"), "audio_convert": ("audio", "convert"),
    "audio_compress": ("audio", "compress"), "image_convert": ("image", "convert"),
    "image_compress": ("image", "compress"), "pdf_image": ("pdf", "image"),
    "pdf_word": ("pdf", "word"), "pdf_excel": ("pdf", "excel"), "pdf_ppt": ("pdf", "ppt"),
    "pdf_txt": ("pdf", "txt"), "pdf_html": ("pdf", "html"), "pdf_compress": ("pdf", "compress"),
    "image_pdf": ("image", "pdf"), "word_pdf": ("word", "pdf"), "excel_pdf": ("excel", "pdf"),
    "ppt_pdf": ("ppt", "pdf"), "word_excel": ("word", "excel"), "word_ppt": ("word", "ppt"),
    "word_html": ("word", "html"), "excel_word": ("excel", "word"), "ppt_word": ("ppt", "word"),
}

SLATE = "#475569"
LINE_ICONS = {
    "files": ('<path d="M9,3 H15 L19,7 V17 Q19,18 18,18 H9 Q8,18 8,17 V4 Q8,3 9,3 Z"/>'
              '<path d="M15,3 V7 H19"/><path d="M5,7 V20 Q5,21 6,21 H15"/>', SLATE),
    "folder": ('<path d="M3,6.5 Q3,5 4.5,5 H9 L11,7 H19.5 Q21,7 21,8.5 V17.5 Q21,19 19.5,19 H4.5 Q3,19 3,17.5 Z"/>'
               '<path d="M3,10 H21"/>', SLATE),
    "select": ('<rect x="3.5" y="3.5" width="17" height="17" rx="3.5"/><path d="M8,12.3 L11,15.2 L16.5,9"/>', SLATE),
    "clear": ('<path d="M4,6 H14 M4,11 H12 M4,16 H9"/><path d="M14.5,13.5 L20,19 M20,13.5 L14.5,19"/>', SLATE),
    "back_home": ('<path d="M3.5,11 L12,4 L20.5,11"/><path d="M6,9.5 V19 Q6,20 7,20 H10 V14.5 H14 V20 H17 '
                  'Q18,20 18,19 V9.5"/>', SLATE),
}
ROW_ICONS = {
    "btn_open_file": ('<path d="M13,3 H7 Q5.5,3 5.5,4.5 V19.5 Q5.5,21 7,21 H17 Q18.5,21 18.5,19.5 V8.5 Z"/>'
                      '<path d="M13,3 V8.5 H18.5"/><path d="M9,15 L14,10 M10.5,10 H14 V13.5"/>', "#2563eb"),
    "btn_open_folder": ('<path d="M3,17.5 V6.5 Q3,5 4.5,5 H9 L11,7 H18 Q19.5,7 19.5,8.5 V10"/>'
                        '<path d="M3,17.5 Q3,19 4.5,19 H17.5 L21,11.5 Q21.3,10.5 20.3,10.5 H7.6 Q6.8,10.5 6.5,11.2 Z"/>',
                        "#d97706"),
    "btn_delete": ('<path d="M4,6.5 H20 M9.5,6.5 V4.5 Q9.5,3.5 10.5,3.5 H13.5 Q14.5,3.5 14.5,4.5 V6.5"/>'
                   '<path d="M6,6.5 L7,19.5 Q7.1,20.5 8.1,20.5 H15.9 Q16.9,20.5 17,19.5 L18,6.5"/>'
                   '<path d="M10,10.5 V16.5 M14,10.5 V16.5"/>', "#e5484d"),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    files = {"app": app_icon()}
    for key, (source, target) in KINDS.items():
        if target in ("convert", "compress"):
            files[key] = single(source, target)
        else:
            files[key] = conversion(source, target)
    files["pdf"] = single("pdf")
    files["to_pdf"] = single("pdf", "into", "#2b6cde")
    files["word"] = single("word")
    files["video"] = single("video")
    files["audio"] = single("audio")
    files["image"] = single("image")
    for key, (paths, colour) in LINE_ICONS.items():
        files[key] = line_icon(paths, colour)
    for key, (paths, colour) in ROW_ICONS.items():
        files[key] = line_icon(paths, colour)
    files["arrow_up"] = arrow(True)
    files["arrow_down"] = arrow(False)
    for key, text in files.items():
        (OUT / f"{key}.svg").write_text(text, encoding="utf-8")
    print(f"{len(files)} icons written to {OUT}")


if __name__ == "__main__":
    main()
