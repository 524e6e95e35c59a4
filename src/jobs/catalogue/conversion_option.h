#pragma once

namespace Varnethert {

// The option rows of the conversion page's panel. A kind shows only the rows
// it lists, and only those rows' values reach its jobs.
enum ConversionOption : unsigned {
    QualityLevelOption = 1u << 0,
    MergeOption = 1u << 1,
    QualityOption = 1u << 2,
    ScaleOption = 1u << 3,
    DpiOption = 1u << 4,
    GifOption = 1u << 5,
    AudioOption = 1u << 6,
    OcrOption = 1u << 7,
    PdfOption = 1u << 8, // password and page range
    PdfModeOption = 1u << 9,
};

// What the detail and format columns of a file row show.
enum class FileDetail {
    PictureSize, // width × height read from the image header
    VideoInfo,   // duration and picture size
    AudioInfo,   // duration and bit rate
    PageCount,   // the page count of a PDF, "-" for other files
};

} // namespace Varnethert
