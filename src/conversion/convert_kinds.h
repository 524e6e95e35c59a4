#pragma once

// The conversion kinds and their groups. The main window `Kalembrite` inherits
// this struct, so `Kalembrite::ConvertType` and `Kalembrite::PdfToWord` name
// these enumerators in the user interface, while the engines, which know
// nothing of widgets, use `KalembriteKinds` directly. The values are stored as
// plain ints in requests and never change; 16 is deliberately unassigned.
struct KalembriteKinds {
    enum ConvertType : int {
        VideoToVideo = 0,
        VideoToGif = 1,
        VideoToAudio = 2,
        GifToVideo = 3,
        VideoCompress = 4,
        AudioToAudio = 5,
        AudioCompress = 6,
        ImageToImage = 7,
        ImageCompress = 8,
        PdfToImage = 9,
        PdfToWord = 10,
        PdfToExcel = 11,
        PdfToPpt = 12,
        PdfToTxt = 13,
        PdfToHtml = 14,
        PdfCompress = 15,
        ImageToPdf = 17,
        WordToPdf = 18,
        ExcelToPdf = 19,
        PptToPdf = 20,
        WordToExcel = 21,
        WordToPpt = 22,
        WordToHtml = 23,
        ExcelToWord = 24,
        PptToWord = 25,
    };

    enum ConvertCategory : int {
        Video = 0,
        Audio = 1,
        Image = 2,
        PdfToFile = 3,
        FileToPdf = 4,
        WordConvert = 5,
    };
};
