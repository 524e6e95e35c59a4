"""Image fixtures made at test time, and a probe that reads images back with PIL.

  image_fixtures.py make KIND OUT WIDTH HEIGHT [KIND OUT WIDTH HEIGHT ...]
                                        writes fixtures
  image_fixtures.py probe PATH [PATH ...]
                                        prints what PIL sees, a JSON object by path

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


if __name__ == "__main__":
    args = sys.argv[2:]
    if sys.argv[1] == "make":
        for i in range(0, len(args), 4):
            make(args[i], args[i + 1], int(args[i + 2]), int(args[i + 3]))
    else:
        print(json.dumps({path: probe(path) for path in args}))
