/*
 * Flattens paragraphs and blocks to strings: texts() calls text() per item, while runs() also
 * shows each run's formatting.
 */
#include "support/page_text_dump.h"

namespace PageTextDump {

QString text(const Varnethert::TextParagraph& runs)
{
    QString out;
    // Runs are joined without a separator, so any space between them must come from the runs
    // themselves.
    for (const auto& run : runs)
        out += QString::fromStdString(run.text);
    return out;
}

QStringList texts(const std::vector<Varnethert::TextParagraph>& paragraphs)
{
    QStringList out;
    for (const auto& paragraph : paragraphs)
        out << text(paragraph);
    return out;
}

QStringList texts(const std::vector<Varnethert::TextBlock>& blocks)
{
    QStringList out;
    for (const auto& block : blocks)
        out << text(block.runs);
    return out;
}

QString runs(const Varnethert::TextParagraph& runs)
{
    QString out;
    for (const auto& run : runs) {
        // The bold, italic and East Asian flags bring their own bar, so unset ones leave no trace:
        // text Hi, font Arial, size 12, color 000000 and bold give [Hi|Arial|12|000000|b].
        out += QStringLiteral("[%1|%2|%3|%4%5%6%7]")
                   .arg(QString::fromStdString(run.text), QString::fromStdString(run.fontName))
                   .arg(run.fontSize)
                   .arg(QString::fromStdString(run.color), run.bold ? QStringLiteral("|b") : QString(),
                        run.italic ? QStringLiteral("|i") : QString(),
                        run.eastAsian ? QStringLiteral("|e") : QString());
    }
    return out;
}

} // namespace PageTextDump
