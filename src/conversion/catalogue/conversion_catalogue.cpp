/*
 * Holds two fixed tables, the kinds of conversion and the groups they are listed under, and
 * answers lookups on them. Each table is built on first use and then kept unchanged, so the
 * references and pointers handed out point into shared rows that callers must not delete. Kinds
 * are found by type and groups by category. Lookups that take both prefer the kind's own value and
 * fall back to the group's when the type does not belong to that category. Texts are stored as
 * source literals, and translating them is left to the caller.
 */
#include "conversion/catalogue/conversion_catalogue.h"

#include <QCoreApplication>

#include "conversion/convert_kinds.h"

namespace Varnethert {

namespace {

using K = KalembriteKinds;
using S = ConversionJobService;

// QT_TRANSLATE_NOOP only marks a literal for collection and yields it unchanged. The tables are
// built once while the language can change at run time, so a translation stored here would go
// stale. Whoever shows a text must translate it in the same context, "ConvertPage" or "HomePage".
#define PAGE_TEXT(text) QT_TRANSLATE_NOOP("ConvertPage", text)
#define HOME_TEXT(text) QT_TRANSLATE_NOOP("HomePage", text)

// Extensions are lower case and without the dot. Nothing derives these lists from the dialog
// filters below or the other way round, so a new format has to be entered in both. The lists are
// filled during static initialisation, so the tables must not be asked for before that is over.
const QStringList kVideoExtensions = {"mp4", "avi", "mkv", "mov", "wmv", "flv", "webm",
                                      "m4v", "mpeg", "mpg", "3gp", "ts", "mts", "vob"};
const QStringList kAudioExtensions = {"mp3", "aac", "wav", "flac", "ogg",
                                      "wma", "m4a", "ape", "aiff", "opus"};
const QStringList kImageExtensions = {"jpg", "jpeg", "png", "bmp", "tif", "tiff", "webp", "gif",
                                      "ico", "tga", "ppm", "pgm", "pbm", "heic", "heif"};
// Narrower than kImageExtensions: ico, tga, ppm, pgm and pbm are left out, and kImageToPdfFilter
// leaves them out too.
const QStringList kImageToPdfExtensions = {"jpg", "jpeg", "png", "bmp", "tif",
                                           "tiff", "webp", "gif", "heic", "heif"};

// Filters follow Qt's file dialog syntax, with entries parted by ";;". All but kAllFilesFilter end
// in ";;", so that it can be appended as the last entry: the PDF filter then reads "PDF 文件
// (*.pdf);;所有文件 (*.*)". The whole string is the translation key, so changing a single pattern here
// also means updating the catalogues, and a translation has to keep the separators.
const char* const kVideoFilter = PAGE_TEXT("所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;");
const char* const kAudioFilter = PAGE_TEXT("所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;");
const char* const kImageFilter = PAGE_TEXT("所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;");
const char* const kPdfFilter = PAGE_TEXT("PDF 文件 (*.pdf);;");
const char* const kImageToPdfFilter = PAGE_TEXT("所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;");
const char* const kWordFilter = PAGE_TEXT("Word 文件 (*.docx);;");
const char* const kExcelFilter = PAGE_TEXT("Excel 文件 (*.xlsx);;");
const char* const kPowerPointFilter = PAGE_TEXT("PowerPoint 文件 (*.pptx);;");
const char* const kGenericFilter = PAGE_TEXT("所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;");
const char* const kAllFilesFilter = PAGE_TEXT("所有文件 (*.*)");
const char* const kDefaultMergeText = PAGE_TEXT("拼接成一张图片");

// Works in two passes: the row table fills the fields every kind needs, then the loop adds the few
// that only some kinds have. The order of the rows is kept by kindsOfGroup().
QList<ConversionKind> buildKinds()
{
    // The arguments are positional, and the two ints and the three leading strings are neighbours
    // of the same type, so a swapped pair still compiles. The lists come in by value and are moved
    // into the row, which leaves shared constants such as kVideoExtensions untouched.
    const auto kind = [](int type, int category, const char* iconKey, const char* pageTitle,
                         const char* homeLabel, QStringList formats, QStringList extensions,
                         const char* filter, unsigned options, S::Job job, FileDetail detail) {
        // The compression mark, the presets and the merge text are not set here; they keep the
        // defaults of ConversionKind unless the second pass changes them.
        ConversionKind row;
        row.type = type;
        row.category = category;
        row.iconKey = iconKey;
        row.pageTitle = pageTitle;
        row.homeLabel = homeLabel;
        row.outputFormats = std::move(formats);
        row.extensions = std::move(extensions);
        row.dialogFilter = filter;
        // A combination of option flags joined with |; 0 means that the kind has none of them.
        row.options = options;
        // Only a pointer to the job is stored; nothing runs while the table is built. Several
        // kinds may share one job, as the video and audio rows do with runAv.
        row.job = job;
        row.detail = detail;
        return row;
    };
    constexpr FileDetail video = FileDetail::VideoInfo;
    constexpr FileDetail audio = FileDetail::AudioInfo;
    constexpr FileDetail picture = FileDetail::PictureSize;
    constexpr FileDetail pages = FileDetail::PageCount;

    // Each type may appear once only, because conversionKind() stops at the first match. The
    // category decides where a kind is listed, whatever its output: PdfCompress writes a PDF yet
    // belongs to PdfToFile, and ExcelToWord belongs to WordConvert. Page title and home label are
    // separate translation keys even where they read the same.
    QList<ConversionKind> kinds{
        kind(K::VideoToVideo, K::Video, "video_convert", PAGE_TEXT("视频格式转换"), HOME_TEXT("视频格式转换"),
             {"MP4", "AVI", "MKV", "MOV", "WMV", "FLV", "WEBM"}, kVideoExtensions, kVideoFilter, 0, &S::runAv, video),
        kind(K::VideoToGif, K::Video, "video_gif", PAGE_TEXT("视频转GIF"), HOME_TEXT("视频转GIF"),
             {"GIF"}, kVideoExtensions, kVideoFilter, GifOption, &S::runAv, video),
        kind(K::VideoToAudio, K::Video, "video_audio", PAGE_TEXT("视频转音频"), HOME_TEXT("视频转音频"),
             {"MP3", "AAC", "WAV", "FLAC", "OGG"}, kVideoExtensions, kVideoFilter, AudioOption, &S::runAv, video),
        // Its dialog offers the video filter, but only GIF files are taken.
        kind(K::GifToVideo, K::Video, "gif_video", PAGE_TEXT("GIF转视频"), HOME_TEXT("GIF转视频"),
             {"MP4", "AVI", "WEBM"}, {"gif"}, kVideoFilter, 0, &S::runAv, video),
        kind(K::VideoCompress, K::Video, "video_compress", PAGE_TEXT("视频压缩"), HOME_TEXT("视频压缩"),
             {"MP4", "AVI", "MKV"}, kVideoExtensions, kVideoFilter, QualityOption, &S::runAv, video),
        kind(K::AudioToAudio, K::Audio, "audio_convert", PAGE_TEXT("音频格式转换"), HOME_TEXT("音频格式转换"),
             {"MP3", "AAC", "WAV", "FLAC", "OGG", "WMA", "M4A"}, kAudioExtensions, kAudioFilter, AudioOption,
             &S::runAv, audio),
        kind(K::AudioCompress, K::Audio, "audio_compress", PAGE_TEXT("音频压缩"), HOME_TEXT("音频压缩"),
             {"MP3", "AAC", "OGG"}, kAudioExtensions, kAudioFilter, QualityOption, &S::runAv, audio),
        kind(K::ImageToImage, K::Image, "image_convert", PAGE_TEXT("图片格式转换"), HOME_TEXT("图片格式转换"),
             {"JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "TGA", "ICO"}, kImageExtensions, kImageFilter,
             ScaleOption | QualityOption | DpiOption, &S::runImageConvert, picture),
        kind(K::ImageCompress, K::Image, "image_compress", PAGE_TEXT("图片压缩"), HOME_TEXT("图片压缩"),
             {"JPG", "WEBP", "PNG"}, kImageExtensions, kImageFilter, ScaleOption | QualityOption,
             &S::runImageCompress, picture),
        kind(K::PdfToImage, K::PdfToFile, "pdf_image", PAGE_TEXT("PDF转图片"), HOME_TEXT("PDF转图片"),
             {"PNG", "JPG", "BMP", "TIFF"}, {"pdf"}, kPdfFilter, QualityLevelOption | MergeOption | PdfOption,
             &S::runPdfToImage, pages),
        kind(K::PdfToWord, K::PdfToFile, "pdf_word", PAGE_TEXT("PDF转Word"), HOME_TEXT("PDF转Word"),
             {"DOCX"}, {"pdf"}, kPdfFilter, OcrOption | PdfOption | PdfModeOption, &S::runPdfToWord, pages),
        kind(K::PdfToExcel, K::PdfToFile, "pdf_excel", PAGE_TEXT("PDF转 Excel"), HOME_TEXT("PDF转Excel"),
             {"XLSX"}, {"pdf"}, kPdfFilter, PdfOption, &S::runPdfToExcel, pages),
        kind(K::PdfToPpt, K::PdfToFile, "pdf_ppt", PAGE_TEXT("PDF转PPT"), HOME_TEXT("PDF转PPT"),
             {"PPTX"}, {"pdf"}, kPdfFilter, PdfOption, &S::runPdfToPpt, pages),
        kind(K::PdfToTxt, K::PdfToFile, "pdf_txt", PAGE_TEXT("PDF转TXT"), HOME_TEXT("PDF转TXT"),
             {"TXT"}, {"pdf"}, kPdfFilter, OcrOption | PdfOption, &S::runPdfToTxt, pages),
        kind(K::PdfToHtml, K::PdfToFile, "pdf_html", PAGE_TEXT("PDF转HTML"), HOME_TEXT("PDF转HTML"),
             {"HTML"}, {"pdf"}, kPdfFilter, OcrOption | PdfOption, &S::runPdfToHtml, pages),
        kind(K::PdfCompress, K::PdfToFile, "pdf_compress", PAGE_TEXT("PDF压缩"), HOME_TEXT("PDF压缩"),
             {"PDF"}, {"pdf"}, kPdfFilter, QualityOption | PdfOption, &S::runPdfCompress, pages),
        kind(K::ImageToPdf, K::FileToPdf, "image_pdf", PAGE_TEXT("图片转PDF"), HOME_TEXT("图片转PDF"),
             {"PDF"}, kImageToPdfExtensions, kImageToPdfFilter, MergeOption, &S::runImageToPdf, picture),
        kind(K::WordToPdf, K::FileToPdf, "word_pdf", PAGE_TEXT("Word转PDF"), HOME_TEXT("Word转PDF"),
             {"PDF"}, {"docx"}, kWordFilter, 0, &S::runWordToPdf, pages),
        kind(K::ExcelToPdf, K::FileToPdf, "excel_pdf", PAGE_TEXT("Excel转PDF"), HOME_TEXT("Excel转PDF"),
             {"PDF"}, {"xlsx"}, kExcelFilter, 0, &S::runExcelToPdf, pages),
        kind(K::PptToPdf, K::FileToPdf, "ppt_pdf", PAGE_TEXT("PPT转PDF"), HOME_TEXT("PPT转PDF"),
             {"PDF"}, {"pptx"}, kPowerPointFilter, 0, &S::runPptToPdf, pages),
        kind(K::WordToExcel, K::WordConvert, "word_excel", PAGE_TEXT("Word转Excel"), HOME_TEXT("Word转Excel"),
             {"XLSX"}, {"docx"}, kWordFilter, 0, &S::runWordToExcel, pages),
        kind(K::WordToPpt, K::WordConvert, "word_ppt", PAGE_TEXT("Word转PPT"), HOME_TEXT("Word转PPT"),
             {"PPTX"}, {"docx"}, kWordFilter, 0, &S::runWordToPpt, pages),
        kind(K::WordToHtml, K::WordConvert, "word_html", PAGE_TEXT("Word转HTML"), HOME_TEXT("Word转HTML"),
             {"HTML"}, {"docx"}, kWordFilter, 0, &S::runWordToHtml, pages),
        kind(K::ExcelToWord, K::WordConvert, "excel_word", PAGE_TEXT("Excel转Word"), HOME_TEXT("Excel转Word"),
             {"DOCX"}, {"xlsx"}, kExcelFilter, 0, &S::runExcelToWord, pages),
        kind(K::PptToWord, K::WordConvert, "ppt_word", PAGE_TEXT("PPT转Word"), HOME_TEXT("PPT转Word"),
             {"DOCX"}, {"pptx"}, kPowerPointFilter, 0, &S::runPptToWord, pages),
    };
    // Iterates by non-const reference, so that the rows themselves are changed and not copies.
    for (ConversionKind& row : kinds) {
        switch (row.type) {
        // These two are marked as compression but keep the default presets.
        case K::VideoCompress:
        case K::AudioCompress:
            row.compression = true;
            break;
        // This row offers both ScaleOption and QualityOption, so it gets a preset for each:
        // quality 70 and scale 80.
        case K::ImageCompress:
            row.compression = true;
            row.presetQuality = 70;
            row.presetScale = 80;
            break;
        // Only a quality preset is set, since the PDF row offers QualityOption but not
        // ScaleOption.
        case K::PdfCompress:
            row.compression = true;
            row.presetQuality = 70;
            break;
        // Two kinds carry MergeOption. PdfToImage merges into one picture, which is what
        // kDefaultMergeText says; this one merges into one PDF and needs its own wording.
        case K::ImageToPdf:
            row.mergeText = PAGE_TEXT("合并为一个PDF");
            break;
        default:
            break;
        }
    }
    return kinds;
}

// Gives one row for each category used in buildKinds(), in an order of its own: PDF comes first
// here, while the kinds start with video. A new category needs a row here too, or
// conversionGroup() returns nullptr for it.
QList<ConversionGroup> buildGroups()
{
    // The header array has exactly six places. A shorter list would still compile and leave null
    // pointers in the remaining columns.
    const auto group = [](int category, const char* iconKey, const char* title, bool expanded,
                          std::array<const char*, 6> headers, QStringList otherExtensions,
                          const char* otherFilter, FileDetail detail) {
        ConversionGroup row;
        row.category = category;
        row.iconKey = iconKey;
        row.sectionTitle = title;
        row.expandedAtStart = expanded;
        row.columnHeaders = headers;
        row.otherKindExtensions = std::move(otherExtensions);
        row.otherKindFilter = otherFilter;
        row.detail = detail;
        return row;
    };
    // Shared by the three document groups. The third and fourth headers vary with the group: pages
    // and format here, duration and resolution for video, duration and bit rate for audio,
    // dimensions and format for images.
    const std::array<const char*, 6> documentHeaders{PAGE_TEXT("文件名称"), PAGE_TEXT("大小"), PAGE_TEXT("页数"),
                                                     PAGE_TEXT("格式"), PAGE_TEXT("状态"), PAGE_TEXT("操作")};
    // The extensions and filter given here serve only when no kind of the group matches. FileToPdf
    // has an empty list and a null filter, as its kinds take pictures, docx, xlsx and pptx and
    // share no input format. WordConvert falls back to docx, although two of its kinds read xlsx
    // or pptx. Only the PDF group starts expanded.
    return {
        group(K::PdfToFile, "pdf", HOME_TEXT("PDF转文件"), true, documentHeaders, {"pdf"}, kPdfFilter,
              FileDetail::PageCount),
        group(K::FileToPdf, "to_pdf", HOME_TEXT("文件转PDF"), false, documentHeaders, {}, nullptr,
              FileDetail::PageCount),
        group(K::WordConvert, "word", HOME_TEXT("Word转换"), false, documentHeaders, {"docx"}, kWordFilter,
              FileDetail::PageCount),
        group(K::Video, "video", HOME_TEXT("视频格式转换"), false,
              {PAGE_TEXT("文件名称"), PAGE_TEXT("大小"), PAGE_TEXT("时长"), PAGE_TEXT("分辨率"), PAGE_TEXT("状态"),
               PAGE_TEXT("操作")},
              kVideoExtensions, kVideoFilter, FileDetail::VideoInfo),
        group(K::Audio, "audio", HOME_TEXT("音频格式转换"), false,
              {PAGE_TEXT("文件名称"), PAGE_TEXT("大小"), PAGE_TEXT("时长"), PAGE_TEXT("比特率"), PAGE_TEXT("状态"),
               PAGE_TEXT("操作")},
              kAudioExtensions, kAudioFilter, FileDetail::AudioInfo),
        group(K::Image, "image", HOME_TEXT("图片格式转换"), false,
              {PAGE_TEXT("文件名称"), PAGE_TEXT("大小"), PAGE_TEXT("尺寸"), PAGE_TEXT("格式"), PAGE_TEXT("状态"),
               PAGE_TEXT("操作")},
              kImageExtensions, kImageFilter, FileDetail::PictureSize),
    };
}

#undef PAGE_TEXT
#undef HOME_TEXT

} // namespace

// The local static is built by the first call, and C++ makes that initialisation happen once even
// when threads race for it. Being const, the list never reallocates, so pointers to its rows stay
// good for the rest of the run.
const QList<ConversionKind>& conversionKinds()
{
    static const QList<ConversionKind> kinds = buildKinds();
    return kinds;
}

// Built separately from the kinds; asking for one table does not build the other.
const QList<ConversionGroup>& conversionGroups()
{
    static const QList<ConversionGroup> groups = buildGroups();
    return groups;
}

// Searches the table from the start and returns nullptr for an unknown type, so the result has to
// be checked before use.
const ConversionKind* conversionKind(int type)
{
    // Bound by reference: the address returned must be that of the row in the static list, not of
    // a loop copy.
    for (const ConversionKind& row : conversionKinds()) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Returns nullptr for a category without a row; the fallbacks below rely on that to notice an
// unknown category.
const ConversionGroup* conversionGroup(int category)
{
    for (const ConversionGroup& row : conversionGroups()) {
        if (row.category == category)
            return &row;
    }
    return nullptr;
}

// Collects the rows in table order, so Image gives ImageToImage and then ImageCompress. An unknown
// category gives an empty list. The list belongs to the caller, the rows it points to do not.
QList<const ConversionKind*> kindsOfGroup(int category)
{
    QList<const ConversionKind*> kinds;
    for (const ConversionKind& row : conversionKinds()) {
        if (row.category == category)
            kinds.append(&row);
    }
    return kinds;
}

// Finds a kind only when it also belongs to the category: PdfToWord is found under PdfToFile, but
// gives nullptr under Video. The lookups below use this to choose between the kind's value and the
// group's.
const ConversionKind* kindInGroup(int category, int type)
{
    const ConversionKind* row = conversionKind(type);
    // The null test comes first, so an unknown type is never dereferenced.
    return row && row->category == category ? row : nullptr;
}

// For example, Video with GifToVideo gives only "gif", while Video with a type from another group
// gives kVideoExtensions. An empty list comes back for an unknown category, but also for FileToPdf
// without a matching kind.
QStringList acceptedExtensionsFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->extensions;
    const ConversionGroup* group = conversionGroup(category);
    return group ? group->otherKindExtensions : QStringList();
}

// Falls back in the same way as acceptedExtensionsFor(), so the filter and the extensions come
// from the same row. The result is nullptr for an unknown category and for FileToPdf without a
// matching kind, and is otherwise still untranslated.
const char* dialogFilterFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->dialogFilter;
    const ConversionGroup* group = conversionGroup(category);
    return group ? group->otherKindFilter : nullptr;
}

// An unknown category gives PageCount, which is also a real answer, so this result cannot be used
// to tell whether the category exists.
FileDetail fileDetailFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->detail;
    const ConversionGroup* group = conversionGroup(category);
    return group ? group->detail : FileDetail::PageCount;
}

// The lookups above never substitute this filter themselves; a caller that gets nullptr from
// dialogFilterFor() has to ask for it. It ends in ";;" and so expects another entry after it.
const char* genericDialogFilter()
{
    return kGenericFilter;
}

// Has no trailing ";;", so it must come last when filters are joined.
const char* allFilesFilter()
{
    return kAllFilesFilter;
}

// Returned untranslated, in the context "ConvertPage". buildKinds() does not copy it into any row.
const char* defaultMergeText()
{
    return kDefaultMergeText;
}

} // namespace Varnethert
