// Runs one built-in Office-to-Office converter on one file.
//   bench_office KIND INPUT OUTPUT
// KIND: docx2html, docx2xlsx, docx2pptx, pptx2docx, xlsx2docx, or xlsxread
// (the workbook reader alone; OUTPUT is ignored). Prints the converter's wall
// time in milliseconds; exits 1 on failure.
#include "office/docx_to_html_converter.h"
#include "office/docx_to_pptx_converter.h"
#include "office/docx_to_xlsx_converter.h"
#include "office/pptx_to_docx_converter.h"
#include "office/xlsx_to_docx_converter.h"
#include "office/xlsx_workbook_reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

// Runs the one converter named by the first argument and prints its wall time under that name, for
// example docx2html_ms 412. Each branch leaves its outcome in the same result, so one check at the
// end chooses between the timing line and the failure message. A wrong number of arguments ends
// with 2 before anything is timed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_office KIND INPUT OUTPUT\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    const char* kind = argv[1];
    // The clock also covers building the converter object, which each branch creates just for its
    // call.
    QElapsedTimer timer;
    timer.start();
    OfficeConvertResult result;
    if (!std::strcmp(kind, "docx2html"))
        result = DocxToHtmlConverter().convert(input, output, DocxToHtmlOptions(), {});
    else if (!std::strcmp(kind, "docx2xlsx"))
        result = DocxToXlsxConverter().convert(input, output, DocxToXlsxOptions(), {});
    else if (!std::strcmp(kind, "docx2pptx"))
        result = DocxToPptxConverter().convert(input, output, DocxToPptxOptions(), {});
    else if (!std::strcmp(kind, "pptx2docx"))
        result = PptxToDocxConverter().convert(input, output, PptxToDocxOptions(), {});
    else if (!std::strcmp(kind, "xlsx2docx"))
        result = XlsxToDocxConverter().convert(input, output, XlsxToDocxOptions(), {});
    else if (!std::strcmp(kind, "xlsxread")) {
        // The workbook is filled only to time the reader and is then dropped. It goes out of scope
        // before the clock is read, so freeing it counts towards the time.
        XlsxWorkbookData workbook;
        result.success = parseXlsx(input, XlsxReaderVariant::Word, workbook);
    } else
        result.message = QStringLiteral("unknown kind");
    // Read before any printing, so console output does not add to the figure.
    const qint64 ms = timer.elapsed();
    if (!result.success) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(result.message));
        return 1;
    }
    std::printf("%s_ms %lld\n", kind, static_cast<long long>(ms));
    return 0;
}
