"""Image fixtures made at test time, and a probe that reads images back with PIL.

  image_fixtures.py make KIND OUT WIDTH HEIGHT [KIND OUT WIDTH HEIGHT ...]
                                        writes fixtures
  image_fixtures.py probe PATH [PATH ...]
                                        prints what PIL sees, a JSON object by path
  image_fixtures.py psnr REFERENCE OUT [REFERENCE OUT ...]
                                        prints, by OUT, the PSNR in dB of OUT against
                                        REFERENCE as PIL shows them (EXIF orientation
                                        applied, RGBA, every page or frame in order);
                                        -1 when the sizes or page counts differ

The pictures are a colour gradient with a red square in the top-left quarter,
so that flips, scaling and colour survive a check; "alpha" kinds have a fully
transparent left half and a half-transparent (alpha 100) bottom-right quarter.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image, ImageSequence


def picture(width, height, alpha=False):
    image = Image.new("RGBA", (width, height))
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            r, g, b = (x * 255 // max(1, width - 1), y * 255 // max(1, height - 1), 128)
            if x < width // 2 and y < height // 2:
                r, g, b = 220, 20, 20
            a = 255
            if alpha:
                if x < width // 2:
                    a = 0
                elif y >= height // 2:
                    a = 100
            pixels[x, y] = (r, g, b, a)
    return image if alpha else image.convert("RGB")


def tga(out, width, height, rle, depth, top_down):
    image = picture(width, height, alpha=(depth == 32))
    image = image.convert("RGBA" if depth == 32 else "RGB")
    image.save(out, format="TGA", compression="tga_rle" if rle else None,
               orientation=1 if top_down else -1)


def photograph(width, height):
    """Smooth colour fields, soft highlights and fine grain, as in a photograph (always the same)."""
    import numpy
    rng = numpy.random.default_rng(31)
    y, x = numpy.mgrid[0:height, 0:width].astype(numpy.float64)
    channels = []
    for phase in (0.0, 2.1, 4.2):
        field = 128 + 70 * numpy.sin(x / 29.0 + phase) * numpy.cos(y / 37.0 - phase)
        for cx, cy in rng.uniform(0, 1, (4, 2)):
            field += 60 * numpy.exp(-(((x - cx * width) ** 2 + (y - cy * height) ** 2) / (2 * (width / 6.0) ** 2)))
        channels.append(field + rng.normal(0, 6, (height, width)))
    pixels = numpy.clip(numpy.stack(channels, axis=2), 0, 255).astype(numpy.uint8)
    return Image.fromarray(pixels, "RGB")


def rgb16_bmp(out, image, masks):
    """A 16-bit Windows bitmap of `image`; masks None writes plain 5-5-5."""
    width, height = image.size
    rgba = image.convert("RGBA")
    fields = masks or (0x7C00, 0x03E0, 0x001F, 0)

    def pack(value, mask):
        if not mask:
            return 0
        shift = (mask & -mask).bit_length() - 1
        bits = bin(mask).count("1")
        return ((value >> (8 - bits)) << shift) & mask

    row_bytes = (width * 2 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = b"".join(struct.pack("<H", sum(pack(c, m) for c, m in zip(rgba.getpixel((x, y)), fields)))
                       for x in range(width))
        rows.append(row.ljust(row_bytes, b"\0"))
    pixels = b"".join(rows)
    if masks and fields[3]:
        header = struct.pack("<IiiHHIIiiII", 56, width, height, 1, 16, 3, len(pixels), 2835, 2835, 0, 0)
        header += struct.pack("<IIII", *fields)
    elif masks:
        header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 16, 3, len(pixels), 2835, 2835, 0, 0)
        header += struct.pack("<III", *fields[:3])
    else:
        header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 16, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    open(out, "wb").write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels)


def tga_raw(out, image, variant):
    """TGA variants PIL does not write: 16-bit A1R5G5B5 (attribute alpha) and right-to-left rows."""
    width, height = image.size
    rgba = image.convert("RGBA")
    right_to_left = variant == "rtl"
    depth = 16 if variant in ("16", "16-alpha") else 24
    descriptor = 0x20 | (0x10 if right_to_left else 0) | (1 if variant == "16-alpha" else 0)
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, depth, descriptor)
    data = bytearray()
    for y in range(height):
        xs = reversed(range(width)) if right_to_left else range(width)
        for x in xs:
            r, g, b, a = rgba.getpixel((x, y))
            if depth == 16:
                value = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3) | (0x8000 if a >= 128 else 0)
                data += struct.pack("<H", value)
            else:
                data += bytes((b, g, r))
    open(out, "wb").write(header + bytes(data))


def make(kind, out, width, height):
    if kind == "png":
        picture(width, height).save(out, "PNG")
    elif kind == "png-alpha":
        picture(width, height, alpha=True).save(out, "PNG")
    elif kind == "png-16bit":
        image = Image.new("I;16", (width, height))
        image.putdata([(i * 257) % 65536 for i in range(width * height)])
        image.save(out, "PNG")
    elif kind == "png-huge-header":
        # A valid signature and IHDR that claim 60000 x 60000 RGBA, then nothing.
        import zlib
        ihdr = struct.pack(">IIBBBBB", 60000, 60000, 8, 6, 0, 0, 0)
        chunk = struct.pack(">I", len(ihdr)) + b"IHDR" + ihdr
        chunk += struct.pack(">I", zlib.crc32(b"IHDR" + ihdr) & 0xFFFFFFFF)
        open(out, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk)
    elif kind == "jpg":
        picture(width, height).save(out, "JPEG", quality=92)
    elif kind == "jpg-cmyk":
        picture(width, height).convert("CMYK").save(out, "JPEG", quality=92)
    elif kind == "jpg-rotated":
        # Stored landscape, shown portrait: EXIF orientation 6 (rotate 90 clockwise).
        exif = Image.Exif()
        exif[0x0112] = 6
        picture(width, height).save(out, "JPEG", quality=92, exif=exif)
    elif kind == "bmp":
        picture(width, height).save(out, "BMP")
    elif kind == "gif":
        picture(width, height).save(out, "GIF")
    elif kind == "gif-animated":
        frames = [picture(width, height), Image.new("RGB", (width, height), (0, 0, 255))]
        frames[0].save(out, "GIF", save_all=True, append_images=frames[1:], duration=100, loop=0)
    elif kind == "tif":
        picture(width, height).save(out, "TIFF", compression="tiff_lzw")
    elif kind == "tif-multipage":
        small = Image.new("RGB", (width // 2, height // 2), (0, 0, 255))
        small.save(out, "TIFF", save_all=True, append_images=[picture(width, height)])
    elif kind == "webp":
        picture(width, height).save(out, "WEBP", quality=90)
    elif kind == "webp-alpha":
        picture(width, height, alpha=True).save(out, "WEBP", lossless=True)
    elif kind == "ico-two-sizes":
        picture(width, height).save(out, "ICO", sizes=[(16, 16), (width, height)])
    elif kind == "ico":
        picture(width, height).save(out, "ICO", sizes=[(width, height)])
    elif kind.startswith("webp-orientation-"):
        # Stored as the picture, shown turned: EXIF orientation 2..8.
        exif = Image.Exif()
        exif[0x0112] = int(kind.rsplit("-", 1)[1])
        picture(width, height).save(out, "WEBP", lossless=True, exif=exif)
    elif kind == "photo":
        photograph(width, height).save(out, "PNG")
    elif kind == "photo-gif-libimagequant":
        # What a good quantiser makes of the photograph: libimagequant, dithered.
        photograph(width, height).quantize(256, method=Image.Quantize.LIBIMAGEQUANT,
                                           dither=Image.Dither.FLOYDSTEINBERG).save(out, "GIF")
    elif kind == "ico-deep-second":
        # Two entries of one size: 16 colours first, then 32 bits.
        import io
        entries = []
        for image, bits in ((picture(width, height).quantize(16), 4), (picture(width, height).convert("RGBA"), 32)):
            data = io.BytesIO()
            image.save(data, "PNG")
            entries.append((bits, data.getvalue()))
        offset = 6 + 16 * len(entries)
        directory, blobs = b"", b""
        for bits, data in entries:
            directory += struct.pack("<BBBBHHII", width % 256, height % 256, 16 if bits == 4 else 0, 0, 1, bits,
                                     len(data), offset + len(blobs))
            blobs += data
        open(out, "wb").write(struct.pack("<HHH", 0, 1, len(entries)) + directory + blobs)
    elif kind == "ico-small-first":
        picture(width, height).save(out, "ICO", sizes=[(16, 16), (width, height)])
    elif kind == "bmp-555":
        rgb16_bmp(out, picture(width, height), None)
    elif kind == "bmp-565":
        rgb16_bmp(out, picture(width, height), (0xF800, 0x07E0, 0x001F, 0))
    elif kind == "bmp-4444":
        rgb16_bmp(out, picture(width, height, alpha=True), (0x0F00, 0x00F0, 0x000F, 0xF000))
    elif kind in ("tga-1", "tga-9"):
        picture(width, height).quantize(64).save(out, "TGA", compression="tga_rle" if kind == "tga-9" else None)
    elif kind in ("tga-3", "tga-11"):
        picture(width, height).convert("L").save(out, "TGA", compression="tga_rle" if kind == "tga-11" else None)
    elif kind in ("tga-raw-16", "tga-raw-16-alpha", "tga-raw-rtl"):
        tga_raw(out, picture(width, height, alpha=kind.endswith("alpha")), kind[len("tga-raw-"):])
    elif kind == "tif-three-pages":
        pages = [picture(width, height), Image.new("RGB", (width // 2, height), (0, 200, 0)),
                 Image.new("RGB", (width, height // 2), (0, 0, 200))]
        pages[0].save(out, "TIFF", save_all=True, append_images=pages[1:], compression="tiff_lzw")
    elif kind == "tif-with-thumbnail":
        # A page, then a reduced-resolution copy of it marked as such (NewSubfileType 1).
        thumbnail = picture(width, height).resize((max(1, width // 4), max(1, height // 4)))
        picture(width, height).save(out, "TIFF", save_all=True, append_images=[thumbnail])
        subprocess.run(["tiffset", "-d", "1", "-s", "254", "1", out], check=True, capture_output=True)
    elif kind == "tif-gray16":
        image = Image.new("I;16", (width, height))
        image.putdata([(x * 65535 // max(1, width - 1)) for y in range(height) for x in range(width)])
        image.save(out, "TIFF")
    elif kind == "tif-float32":
        image = Image.new("F", (width, height))
        image.putdata([x / max(1, width - 1) for y in range(height) for x in range(width)])
        image.save(out, "TIFF")
    elif kind == "tif-uint64":
        # Grey samples of 64 bits, uncompressed: a variant no reader here takes.
        pixels = b"".join(struct.pack("<Q", (x * 2 ** 58)) for y in range(height) for x in range(width))
        tags = [(256, 4, width), (257, 4, height), (258, 3, 64), (259, 3, 1), (262, 3, 1), (273, 4, 0),
                (277, 3, 1), (278, 4, height), (279, 4, len(pixels)), (339, 3, 1)]
        ifd_offset = 8
        ifd_size = 2 + 12 * len(tags) + 4
        data_offset = ifd_offset + ifd_size
        entries = b""
        for tag, kind_, value in tags:
            if tag == 273:
                value = data_offset
            packed = struct.pack("<I", value) if kind_ == 4 else struct.pack("<HH", value, 0)
            entries += struct.pack("<HHI", tag, kind_, 1) + packed
        ifd = struct.pack("<H", len(tags)) + entries + struct.pack("<I", 0)
        open(out, "wb").write(b"II*\0" + struct.pack("<I", ifd_offset) + ifd + pixels)
    elif kind == "tif-rgb16":
        subprocess.run(["convert", "-size", "%dx%d" % (width, height), "gradient:red-blue", "-depth", "16",
                        out], check=True, capture_output=True)
    elif kind == "png-text":
        from PIL import PngImagePlugin
        info = PngImagePlugin.PngInfo()
        for i in range(3):
            info.add_text("Comment%d" % i, "x" * (2 * 1024 * 1024), zip=(i == 1))
        picture(width, height).save(out, "PNG", pnginfo=info)
    elif kind.startswith("tga-"):
        # tga-{2|10}-{24|32}-{top|bottom}
        _, type_code, depth, order = kind.split("-")
        tga(out, width, height, type_code == "10", int(depth), order == "top")
    elif kind == "heic" or kind == "heic-no-primary":
        with tempfile.TemporaryDirectory() as scratch:
            png = os.path.join(scratch, "source.png")
            picture(width, height).save(png, "PNG")
            subprocess.run(["heif-enc", "-q", "90", "-o", out, png], check=True, capture_output=True)
        if kind == "heic-no-primary":
            data = bytearray(open(out, "rb").read())
            at = data.find(b"pitm")
            data[at + 8:at + 10] = b"\x00\x63"  # an item id the file does not hold
            open(out, "wb").write(bytes(data))
    elif kind == "text":
        open(out, "w").write("this is not an image\n")
    elif kind == "empty":
        open(out, "wb").close()
    elif kind in ("truncated-jpg", "truncated-gif", "truncated-bmp", "truncated-progressive-jpg"):
        # Cut short at two thirds: the header promises rows the file lacks.
        form = kind.split("-")[-1]
        picture(width, height).save(out, {"jpg": "JPEG", "gif": "GIF", "bmp": "BMP"}[form],
                                    **({"progressive": True} if "progressive" in kind else {}))
        data = open(out, "rb").read()
        open(out, "wb").write(data[: len(data) * 2 // 3])
    elif kind == "truncated-png":
        picture(width, height).save(out, "PNG")
        data = open(out, "rb").read()
        open(out, "wb").write(data[: len(data) // 2])
    else:
        raise SystemExit("unknown kind " + kind)


def probe(path):
    try:
        image = Image.open(path)
        image.load()
    except Exception as error:  # an unreadable output is reported, not raised
        return {"error": str(error)}
    info = {"format": image.format, "width": image.width, "height": image.height, "mode": image.mode,
            "frames": getattr(image, "n_frames", 1),
            "dpi": [float(v) for v in image.info.get("dpi", (0, 0))]}
    if image.format == "ICO":
        info["sizes"] = sorted([list(s) for s in image.info.get("sizes", image.ico.sizes())])
    rgba = image.convert("RGBA")
    w, h = rgba.size
    points = {"topLeft": (w // 8, h // 8), "topRight": (w - 1 - w // 8, h // 8),
              "bottomRight": (w - 1 - w // 8, h - 1 - h // 8), "bottomLeft": (w // 8, h - 1 - h // 8)}
    info["pixels"] = {name: list(rgba.getpixel(point)) for name, point in points.items()}
    return info


def shown_pages(path):
    from PIL import ImageOps
    image = Image.open(path)
    pages = []
    for frame in ImageSequence.Iterator(image):
        shown = ImageOps.exif_transpose(frame) if frame.getexif().get(0x0112, 1) != 1 else frame
        if shown.mode in ("I;16", "I;16B", "I"):
            shown = shown.point(lambda v: v / 257).convert("L")
        elif shown.mode == "F":
            shown = shown.point(lambda v: v * 255).convert("L")
        pages.append(shown.convert("RGBA"))
    return pages


def psnr(reference, out):
    import numpy
    try:
        expected, seen = shown_pages(reference), shown_pages(out)
    except Exception:
        return -1
    if len(expected) != len(seen) or any(a.size != b.size for a, b in zip(expected, seen)):
        return -1
    a = numpy.concatenate([numpy.asarray(p, dtype=numpy.float64).ravel() for p in expected])
    b = numpy.concatenate([numpy.asarray(p, dtype=numpy.float64).ravel() for p in seen])
    mse = numpy.mean((a - b) ** 2)
    return 99.0 if mse == 0 else float(10 * numpy.log10(255.0 ** 2 / mse))


if __name__ == "__main__":
    args = sys.argv[2:]
    if sys.argv[1] == "make":
        for i in range(0, len(args), 4):
            make(args[i], args[i + 1], int(args[i + 2]), int(args[i + 3]))
    elif sys.argv[1] == "psnr":
        print(json.dumps({args[i + 1]: psnr(args[i], args[i + 1]) for i in range(0, len(args), 2)}))
    else:
        print(json.dumps({path: probe(path) for path in args}))
