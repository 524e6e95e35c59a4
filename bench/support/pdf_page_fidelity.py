#!/usr/bin/python3
"""How close rebuilt PDFs look to their original: every seventh page of each
is rendered at DPI by PyMuPDF, and the luma of each output is compared with
the original's by PSNR and SSIM (8 x 8 box windows), over the whole page and
over the rectangle RECT (points: left,top,right,bottom; the photograph). The
photograph's PSNR is also given after a 3 x 3 box blur of both sides, which
stops sub-pixel shifts of sharp edges (outputs whose pictures have another
pixel grid than the original's) from outweighing the coding loss.

    pdf_page_fidelity.py DPI RECT ORIGINAL.pdf OUTPUT.pdf...
"""
import os
import sys

import fitz
import numpy as np


def luma(page, dpi):
    scale = dpi / 72
    pix = page.get_pixmap(matrix=fitz.Matrix(scale, scale), colorspace=fitz.csRGB, alpha=False)
    rgb = np.frombuffer(pix.samples, np.uint8).reshape(pix.height, pix.width, 3).astype(np.float64)
    return rgb @ np.array([0.299, 0.587, 0.114])


def box_mean(a, k=8):
    c = np.cumsum(np.cumsum(np.pad(a, ((1, 0), (1, 0))), 0), 1)
    return (c[k:, k:] - c[:-k, k:] - c[k:, :-k] + c[:-k, :-k]) / (k * k)


def ssim(x, y):
    c1, c2 = (0.01 * 255) ** 2, (0.03 * 255) ** 2
    mx, my = box_mean(x), box_mean(y)
    vx, vy, cxy = box_mean(x * x) - mx * mx, box_mean(y * y) - my * my, box_mean(x * y) - mx * my
    return float(np.mean(((2 * mx * my + c1) * (2 * cxy + c2)) / ((mx * mx + my * my + c1) * (vx + vy + c2))))


def psnr(x, y):
    mse = np.mean((x - y) ** 2)
    return 99.0 if mse == 0 else float(10 * np.log10(255 ** 2 / mse))


def main():
    dpi = float(sys.argv[1])
    left, top, right, bottom = (int(float(v) * dpi / 72) for v in sys.argv[2].split(","))
    original = fitz.open(sys.argv[3])
    pages = range(0, len(original), 7)
    references = [luma(original[p], dpi) for p in pages]
    for path in sys.argv[4:]:
        doc = fitz.open(path)
        page_scores, photo_scores, blurred_scores = [], [], []
        for reference, number in zip(references, pages):
            rendered = luma(doc[number], dpi)
            h = min(reference.shape[0], rendered.shape[0])
            w = min(reference.shape[1], rendered.shape[1])
            x, y = reference[:h, :w], rendered[:h, :w]
            page_scores.append((psnr(x, y), ssim(x, y)))
            xs, ys = x[top:bottom, left:right], y[top:bottom, left:right]
            photo_scores.append((psnr(xs, ys), ssim(xs, ys)))
            blurred_scores.append(psnr(box_mean(xs, 3), box_mean(ys, 3)))
        page = np.mean(page_scores, axis=0)
        photo = np.mean(photo_scores, axis=0)
        print("  fidelity %s at %g dpi: page psnr=%.2f ssim=%.4f, photo psnr=%.2f ssim=%.4f blurred_psnr=%.2f"
              % (os.path.basename(path), dpi, page[0], page[1], photo[0], photo[1], np.mean(blurred_scores)))


main()
