/*
 * Holds two constant tables, one of conversion kinds and one of the groups they belong to, and
 * answers lookups on them. Each table is built on the first call that needs it and then lives
 * until the program exits, so the row pointers handed out stay valid and belong to the tables. The
 * functions that take both a category and a type first look for the kind's own row within that
 * category, and fall back to the group's row when the kind is unknown or belongs elsewhere. Texts
 * are stored untranslated, as marked source strings.
 */
#include "jobs/catalogue/conversion_catalogue.h"

#include <QCoreApplication>

#include "conversion/convert_kinds.h"

namespace Varnethert {

namespace {

using K = KalembriteKinds;
using S = ConversionJobService;

// Yields the text itself, unchanged: the tables hold source strings, and whoever shows one has to
// translate it in the context named here. The source string is the lookup key, so editing one,
// even by a space, detaches it from its existing translations.
#define PAGE_TEXT(text) QT_TRANSLATE_NOOP("ConvertPage", text)
// A separate context from the page's, so the same label can be translated differently in the two
// places.
#define HOME_TEXT(text) QT_TRANSLATE_NOOP("HomePage", text)

// Extensions are lower case and have no dot. These lists and the dialog filters below are
// independent of each other, so a new extension has to be added to both. The lists are constructed
// during static initialisation and copied into the tables later, so the first call of
// conversionKinds() or conversionGroups() must not come from another file's static initialiser,
// where they may not exist yet.
const QStringList kVideoExtensions = {"mp4", "avi", "mkv", "mov", "wmv", "flv", "webm",
                                      "m4v", "mpeg", "mpg", "3gp", "ts", "mts", "vob"};
// Shared by both audio kinds and by the audio group's fallback.
const QStringList kAudioExtensions = {"mp3", "aac", "wav", "flac", "ogg",
                                      "wma", "m4a", "ape", "aiff", "opus"};
// What the image-to-image kinds take, and the image group's fallback.
const QStringList kImageExtensions = {"jpg", "jpeg", "png", "bmp", "tif", "tiff", "webp", "gif",
                                      "ico", "tga", "ppm", "pgm", "pbm", "heic", "heif"};
// Narrower than the list above: ico, tga, ppm, pgm and pbm are not taken for a PDF.
const QStringList kImageToPdfExtensions = {"jpg", "jpeg", "png", "bmp", "tif",
                                           "tiff", "webp", "gif", "heic", "heif"};

// Qt's file dialog format: a name, its patterns in brackets, and ";;" between entries. Each filter
// here ends with ";;" so that kAllFilesFilter can be appended directly: the PDF filter then reads
// as two entries, PDF files and all files. Translations have to keep the patterns and the trailing
// separator.
const char* const kVideoFilter = PAGE_TEXT("所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;");
const char* const kAudioFilter = PAGE_TEXT("所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;");
const char* const kImageFilter = PAGE_TEXT("所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;");
const char* const kPdfFilter = PAGE_TEXT("PDF 文件 (*.pdf);;");
// The first entry's patterns match kImageToPdfExtensions one for one; keep them in step.
const char* const kImageToPdfFilter = PAGE_TEXT("所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;");
const char* const kWordFilter = PAGE_TEXT("Word 文件 (*.docx);;");
const char* const kExcelFilter = PAGE_TEXT("Excel 文件 (*.xlsx);;");
const char* const kPowerPointFilter = PAGE_TEXT("PowerPoint 文件 (*.pptx);;");
// No row refers to this one; it is handed out by genericDialogFilter() for pages whose
// dialogFilterFor() is null.
const char* const kGenericFilter = PAGE_TEXT("所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;");
// Has no trailing ";;" because it is the last entry of the joined filter.
const char* const kAllFilesFilter = PAGE_TEXT("所有文件 (*.*)");
// PdfToImage offers the merge option without a text of its own, while ImageToPdf sets its own
// mergeText, since it merges into a PDF and not into a picture.
const char* const kDefaultMergeText = PAGE_TEXT("拼接成一张图片");

// One row per kind, in value order.
QList<ConversionKind> buildKinds()
{
    // Designated initialisers must follow the order in which ConversionKind declares its fields,
    // and a field left out keeps its default there. The options are flags joined with "|", and job
    // is a pointer to a member function, so it needs a service object to be called on. Row order
    // matters as well: kindsOfGroup() returns rows in this order, and conversionKind() stops at
    // the first match, so a second row with the same type would never be found by it. The
    // extensions belong to the input: ExcelToWord sits in the Word group but takes xlsx.
    return {
        {.type = K::VideoToVideo, .category = K::Video, .iconKey = "video_convert",
         .pageTitle = PAGE_TEXT("视频格式转换"), .homeLabel = HOME_TEXT("视频格式转换"),
         .outputFormats = {"MP4", "AVI", "MKV", "MOV", "WMV", "FLV", "WEBM"}, .extensions = kVideoExtensions,
         .dialogFilter = kVideoFilter, .job = &S::runAv, .detail = FileDetail::VideoInfo},
        {.type = K::VideoToGif, .category = K::Video, .iconKey = "video_gif", .pageTitle = PAGE_TEXT("视频转GIF"),
         .homeLabel = HOME_TEXT("视频转GIF"), .outputFormats = {"GIF"}, .extensions = kVideoExtensions,
         .dialogFilter = kVideoFilter, .options = GifOption, .job = &S::runAv, .detail = FileDetail::VideoInfo},
        {.type = K::VideoToAudio, .category = K::Video, .iconKey = "video_audio",
         .pageTitle = PAGE_TEXT("视频转音频"), .homeLabel = HOME_TEXT("视频转音频"),
         .outputFormats = {"MP3", "AAC", "WAV", "FLAC", "OGG"}, .extensions = kVideoExtensions,
         .dialogFilter = kVideoFilter, .options = AudioOption, .job = &S::runAv, .detail = FileDetail::VideoInfo},
        // Its dialog offers the video filter, but only GIF files are taken.
        {.type = K::GifToVideo, .category = K::Video, .iconKey = "gif_video", .pageTitle = PAGE_TEXT("GIF转视频"),
         .homeLabel = HOME_TEXT("GIF转视频"), .outputFormats = {"MP4", "AVI", "WEBM"}, .extensions = {"gif"},
         .dialogFilter = kVideoFilter, .job = &S::runAv, .detail = FileDetail::VideoInfo},
        {.type = K::VideoCompress, .category = K::Video, .iconKey = "video_compress",
         .pageTitle = PAGE_TEXT("视频压缩"), .homeLabel = HOME_TEXT("视频压缩"), .outputFormats = {"MP4", "AVI", "MKV"},
         .extensions = kVideoExtensions, .dialogFilter = kVideoFilter, .options = QualityOption,
         .job = &S::runAv, .detail = FileDetail::VideoInfo, .compression = true},
        {.type = K::AudioToAudio, .category = K::Audio, .iconKey = "audio_convert",
         .pageTitle = PAGE_TEXT("音频格式转换"), .homeLabel = HOME_TEXT("音频格式转换"),
         .outputFormats = {"MP3", "AAC", "WAV", "FLAC", "OGG", "WMA", "M4A"}, .extensions = kAudioExtensions,
         .dialogFilter = kAudioFilter, .options = AudioOption, .job = &S::runAv, .detail = FileDetail::AudioInfo},
        {.type = K::AudioCompress, .category = K::Audio, .iconKey = "audio_compress",
         .pageTitle = PAGE_TEXT("音频压缩"), .homeLabel = HOME_TEXT("音频压缩"), .outputFormats = {"MP3", "AAC", "OGG"},
         .extensions = kAudioExtensions, .dialogFilter = kAudioFilter, .options = QualityOption,
         .job = &S::runAv, .detail = FileDetail::AudioInfo, .compression = true},
        {.type = K::ImageToImage, .category = K::Image, .iconKey = "image_convert",
         .pageTitle = PAGE_TEXT("图片格式转换"), .homeLabel = HOME_TEXT("图片格式转换"),
         .outputFormats = {"JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "TGA", "ICO"},
         .extensions = kImageExtensions, .dialogFilter = kImageFilter,
         .options = ScaleOption | QualityOption | DpiOption, .job = &S::runImageConvert,
         .detail = FileDetail::PictureSize},
        {.type = K::ImageCompress, .category = K::Image, .iconKey = "image_compress",
         .pageTitle = PAGE_TEXT("图片压缩"), .homeLabel = HOME_TEXT("图片压缩"), .outputFormats = {"JPG", "WEBP", "PNG"},
         .extensions = kImageExtensions, .dialogFilter = kImageFilter, .options = ScaleOption | QualityOption,
         .job = &S::runImageCompress, .detail = FileDetail::PictureSize, .presetQuality = 70, .presetScale = 80,
         .compression = true},
        {.type = K::PdfToImage, .category = K::PdfToFile, .iconKey = "pdf_image",
         .pageTitle = PAGE_TEXT("PDF转图片"), .homeLabel = HOME_TEXT("PDF转图片"),
         .outputFormats = {"PNG", "JPG", "BMP", "TIFF"}, .extensions = {"pdf"}, .dialogFilter = kPdfFilter,
         .options = QualityLevelOption | MergeOption | PdfOption, .job = &S::runPdfToImage,
         .detail = FileDetail::PageCount},
        {.type = K::PdfToWord, .category = K::PdfToFile, .iconKey = "pdf_word",
         .pageTitle = PAGE_TEXT("PDF转Word"), .homeLabel = HOME_TEXT("PDF转Word"), .outputFormats = {"DOCX"},
         .extensions = {"pdf"}, .dialogFilter = kPdfFilter, .options = OcrOption | PdfOption | PdfModeOption,
         .job = &S::runPdfToWord, .detail = FileDetail::PageCount},
        {.type = K::PdfToExcel, .category = K::PdfToFile, .iconKey = "pdf_excel",
         .pageTitle = PAGE_TEXT("PDF转 Excel"), .homeLabel = HOME_TEXT("PDF转Excel"), .outputFormats = {"XLSX"},
         .extensions = {"pdf"}, .dialogFilter = kPdfFilter, .options = PdfOption, .job = &S::runPdfToExcel,
         .detail = FileDetail::PageCount},
        {.type = K::PdfToPpt, .category = K::PdfToFile, .iconKey = "pdf_ppt", .pageTitle = PAGE_TEXT("PDF转PPT"),
         .homeLabel = HOME_TEXT("PDF转PPT"), .outputFormats = {"PPTX"}, .extensions = {"pdf"},
         .dialogFilter = kPdfFilter, .options = PdfOption, .job = &S::runPdfToPpt,
         .detail = FileDetail::PageCount},
        {.type = K::PdfToTxt, .category = K::PdfToFile, .iconKey = "pdf_txt", .pageTitle = PAGE_TEXT("PDF转TXT"),
         .homeLabel = HOME_TEXT("PDF转TXT"), .outputFormats = {"TXT"}, .extensions = {"pdf"},
         .dialogFilter = kPdfFilter, .options = OcrOption | PdfOption, .job = &S::runPdfToTxt,
         .detail = FileDetail::PageCount},
        {.type = K::PdfToHtml, .category = K::PdfToFile, .iconKey = "pdf_html",
         .pageTitle = PAGE_TEXT("PDF转HTML"), .homeLabel = HOME_TEXT("PDF转HTML"), .outputFormats = {"HTML"},
         .extensions = {"pdf"}, .dialogFilter = kPdfFilter, .options = OcrOption | PdfOption,
         .job = &S::runPdfToHtml, .detail = FileDetail::PageCount},
        {.type = K::PdfCompress, .category = K::PdfToFile, .iconKey = "pdf_compress",
         .pageTitle = PAGE_TEXT("PDF压缩"), .homeLabel = HOME_TEXT("PDF压缩"), .outputFormats = {"PDF"},
         .extensions = {"pdf"}, .dialogFilter = kPdfFilter, .options = QualityOption | PdfOption,
         .job = &S::runPdfCompress, .detail = FileDetail::PageCount, .presetQuality = 70, .compression = true},
        {.type = K::ImageToPdf, .category = K::FileToPdf, .iconKey = "image_pdf",
         .pageTitle = PAGE_TEXT("图片转PDF"), .homeLabel = HOME_TEXT("图片转PDF"), .outputFormats = {"PDF"},
         .extensions = kImageToPdfExtensions, .dialogFilter = kImageToPdfFilter, .options = MergeOption,
         .job = &S::runImageToPdf, .detail = FileDetail::PictureSize, .mergeText = PAGE_TEXT("合并为一个PDF"),
         .mergesBatchIntoOnePdf = true},
        {.type = K::WordToPdf, .category = K::FileToPdf, .iconKey = "word_pdf",
         .pageTitle = PAGE_TEXT("Word转PDF"), .homeLabel = HOME_TEXT("Word转PDF"), .outputFormats = {"PDF"},
         .extensions = {"docx"}, .dialogFilter = kWordFilter, .job = &S::runWordToPdf,
         .detail = FileDetail::PageCount},
        {.type = K::ExcelToPdf, .category = K::FileToPdf, .iconKey = "excel_pdf",
         .pageTitle = PAGE_TEXT("Excel转PDF"), .homeLabel = HOME_TEXT("Excel转PDF"), .outputFormats = {"PDF"},
         .extensions = {"xlsx"}, .dialogFilter = kExcelFilter, .job = &S::runExcelToPdf,
         .detail = FileDetail::PageCount},
        {.type = K::PptToPdf, .category = K::FileToPdf, .iconKey = "ppt_pdf", .pageTitle = PAGE_TEXT("PPT转PDF"),
         .homeLabel = HOME_TEXT("PPT转PDF"), .outputFormats = {"PDF"}, .extensions = {"pptx"},
         .dialogFilter = kPowerPointFilter, .job = &S::runPptToPdf, .detail = FileDetail::PageCount},
        {.type = K::WordToExcel, .category = K::WordConvert, .iconKey = "word_excel",
         .pageTitle = PAGE_TEXT("Word转Excel"), .homeLabel = HOME_TEXT("Word转Excel"), .outputFormats = {"XLSX"},
         .extensions = {"docx"}, .dialogFilter = kWordFilter, .job = &S::runWordToExcel,
         .detail = FileDetail::PageCount},
        {.type = K::WordToPpt, .category = K::WordConvert, .iconKey = "word_ppt",
         .pageTitle = PAGE_TEXT("Word转PPT"), .homeLabel = HOME_TEXT("Word转PPT"), .outputFormats = {"PPTX"},
         .extensions = {"docx"}, .dialogFilter = kWordFilter, .job = &S::runWordToPpt,
         .detail = FileDetail::PageCount},
        {.type = K::WordToHtml, .category = K::WordConvert, .iconKey = "word_html",
         .pageTitle = PAGE_TEXT("Word转HTML"), .homeLabel = HOME_TEXT("Word转HTML"), .outputFormats = {"HTML"},
         .extensions = {"docx"}, .dialogFilter = kWordFilter, .job = &S::runWordToHtml,
         .detail = FileDetail::PageCount},
        {.type = K::ExcelToWord, .category = K::WordConvert, .iconKey = "excel_word",
         .pageTitle = PAGE_TEXT("Excel转Word"), .homeLabel = HOME_TEXT("Excel转Word"), .outputFormats = {"DOCX"},
         .extensions = {"xlsx"}, .dialogFilter = kExcelFilter, .job = &S::runExcelToWord,
         .detail = FileDetail::PageCount},
        {.type = K::PptToWord, .category = K::WordConvert, .iconKey = "ppt_word",
         .pageTitle = PAGE_TEXT("PPT转Word"), .homeLabel = HOME_TEXT("PPT转Word"), .outputFormats = {"DOCX"},
         .extensions = {"pptx"}, .dialogFilter = kPowerPointFilter, .job = &S::runPptToWord,
         .detail = FileDetail::PageCount},
    };
}

// Group rows hold what a page needs when no kind of the group is selected: extensions, filter and
// detail. The order of the rows is the order in which conversionGroups() lists them.
QList<ConversionGroup> buildGroups()
{
    // The arguments are positional, and texts must arrive already marked with PAGE_TEXT or
    // HOME_TEXT. The headers are always six, one per column.
    const auto group = [](int category, const char* iconKey, const char* title, bool expanded,
                          std::array<const char*, 6> headers, QStringList otherExtensions,
                          const char* otherFilter, FileDetail detail) {
        ConversionGroup row;
        row.category = category;
        row.iconKey = iconKey;
        row.sectionTitle = title;
        row.expandedAtStart = expanded;
        row.columnHeaders = headers;
        // The list was passed by value, so moving it leaves shared constants such as
        // kVideoExtensions untouched.
        row.otherKindExtensions = std::move(otherExtensions);
        row.otherKindFilter = otherFilter;
        row.detail = detail;
        return row;
    };
    // Shared by the three document groups. The third header names what the group's detail
    // supplies, here the page count; the media groups below put duration or picture dimensions
    // there, so a group's detail and its headers have to change together.
    const std::array<const char*, 6> documentHeaders{PAGE_TEXT("文件名称"), PAGE_TEXT("大小"), PAGE_TEXT("页数"),
                                                     PAGE_TEXT("格式"), PAGE_TEXT("状态"), PAGE_TEXT("操作")};
    // Only the first group starts expanded. FileToPdf has an empty list and a null filter because
    // its kinds take unrelated inputs (pictures, docx, xlsx, pptx), so no single fallback would
    // fit.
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

const QList<ConversionKind>& conversionKinds()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together. The list is const and never changes afterwards, which is what lets other functions
    // return pointers to its rows.
    static const QList<ConversionKind> kinds = buildKinds();
    return kinds;
}

const QList<ConversionGroup>& conversionGroups()
{
    // Built once and kept, on the same terms as the kinds.
    static const QList<ConversionGroup> groups = buildGroups();
    return groups;
}

const ConversionKind* conversionKind(int type)
{
    // The loop variable has to stay a reference: its address is returned, and the address of a
    // copy would dangle as soon as the loop ended.
    for (const ConversionKind& row : conversionKinds()) {
        if (row.type == type)
            return &row;
    }
    // Callers must expect null, as the type is a plain int and may match no row.
    return nullptr;
}

// A linear search like conversionKind(), over the handful of groups; the pointer is to the table's
// own row.
const ConversionGroup* conversionGroup(int category)
{
    for (const ConversionGroup& row : conversionGroups()) {
        if (row.category == category)
            return &row;
    }
    return nullptr;
}

// Collects pointers to the table's rows, not copies, so the caller must not delete them. K::Audio
// gives AudioToAudio and then AudioCompress; a category without kinds gives an empty list.
QList<const ConversionKind*> kindsOfGroup(int category)
{
    QList<const ConversionKind*> kinds;
    for (const ConversionKind& row : conversionKinds()) {
        if (row.category == category)
            kinds.append(&row);
    }
    return kinds;
}

const ConversionKind* kindInGroup(int category, int type)
{
    const ConversionKind* row = conversionKind(type);
    // The null test comes first, so an unknown type never reaches row->category. VideoToGif under
    // K::Video gives its row; under K::Audio it gives null, although the kind exists.
    return row && row->category == category ? row : nullptr;
}

// The kind's own list wins over the group's. GifToVideo under K::Video gives only gif; an unknown
// type there gives kVideoExtensions.
QStringList acceptedExtensionsFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->extensions;
    const ConversionGroup* group = conversionGroup(category);
    // Empty both for an unknown category and for FileToPdf without one of its kinds, so the two
    // cases look the same to the caller.
    return group ? group->otherKindExtensions : QStringList();
}

// Resolves in the same two steps as acceptedExtensionsFor(), so a page's filter and its extensions
// come from the same row. Keep the two functions alike.
const char* dialogFilterFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->dialogFilter;
    const ConversionGroup* group = conversionGroup(category);
    // Null for an unknown category, and also for FileToPdf when the type is not one of its kinds.
    return group ? group->otherKindFilter : nullptr;
}

// Same lookup order again: WordToPdf under K::FileToPdf gives its own PageCount, ImageToPdf there
// gives PictureSize.
FileDetail fileDetailFor(int category, int type)
{
    if (const ConversionKind* row = kindInGroup(category, type))
        return row->detail;
    const ConversionGroup* group = conversionGroup(category);
    // The enum result cannot be null as a filter can, so an unknown category is answered with
    // PageCount.
    return group ? group->detail : FileDetail::PageCount;
}

// Returns the source text, to be translated in the "ConvertPage" context before allFilesFilter()
// is joined to it.
const char* genericDialogFilter()
{
    return kGenericFilter;
}

const char* allFilesFilter()
{
    return kAllFilesFilter;
}

// Also a source text in the "ConvertPage" context; the pointer is to a string literal and must not
// be freed.
const char* defaultMergeText()
{
    return kDefaultMergeText;
}

} // namespace Varnethert
