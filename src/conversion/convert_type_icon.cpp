/*
 * Maps conversion kinds and groups to icon keys through two switches, and joins a kind's key into
 * a resource path. The keys are string literals, so the returned pointers stay valid for the whole
 * run and callers need not copy them.
 */
#include "conversion/convert_type_icon.h"

QString iconResourcePath(const char* key)
{
    // The key "pdf_word" becomes ":/resources/icons/pdf_word.png".
    return QStringLiteral(":/resources/icons/") + QLatin1String(key) + QStringLiteral(".png");
}

const char* convertTypeIconKey(KalembriteKinds::ConvertType type)
{
    using K = KalembriteKinds;
    // Without a default label a compiler can warn about an enumerator that has no case here. A
    // value cast from a plain int, such as the unassigned 16, matches no case and reaches the
    // return after the switch.
    switch (type) {
    case K::VideoToVideo: return "video_convert";
    case K::VideoToGif: return "video_gif";
    case K::VideoToAudio: return "video_audio";
    case K::GifToVideo: return "gif_video";
    case K::VideoCompress: return "video_compress";
    case K::AudioToAudio: return "audio_convert";
    case K::AudioCompress: return "audio_compress";
    case K::ImageToImage: return "image_convert";
    case K::ImageCompress: return "image_compress";
    case K::PdfToImage: return "pdf_image";
    case K::PdfToWord: return "pdf_word";
    case K::PdfToExcel: return "pdf_excel";
    case K::PdfToPpt: return "pdf_ppt";
    case K::PdfToTxt: return "pdf_txt";
    case K::PdfToHtml: return "pdf_html";
    case K::PdfCompress: return "pdf_compress";
    case K::ImageToPdf: return "image_pdf";
    case K::WordToPdf: return "word_pdf";
    case K::ExcelToPdf: return "excel_pdf";
    case K::PptToPdf: return "ppt_pdf";
    case K::WordToExcel: return "word_excel";
    case K::WordToPpt: return "word_ppt";
    case K::WordToHtml: return "word_html";
    case K::ExcelToWord: return "excel_word";
    case K::PptToWord: return "ppt_word";
    }
    return "image_convert";
}

QString convertTypeIcon(KalembriteKinds::ConvertType type)
{
    return iconResourcePath(convertTypeIconKey(type));
}

const char* convertCategoryIconKey(KalembriteKinds::ConvertCategory category)
{
    using K = KalembriteKinds;
    switch (category) {
    case K::Video: return "video";
    case K::Audio: return "audio";
    case K::Image: return "image";
    case K::PdfToFile: return "pdf";
    case K::FileToPdf: return "to_pdf";
    case K::WordConvert: return "word";
    }
    // Reached by values outside 0 to 5; unlike kinds, groups have no substitute icon.
    return "";
}
