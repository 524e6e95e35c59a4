#pragma once

#include "pdf/text_block.h"
#include "pdf/text_run.h"

#include <QString>
#include <QStringList>

#include <vector>

// Readable forms of extracted page text, for comparisons and failure messages.
namespace PageTextDump {

QString text(const Varnethert::TextParagraph& runs);
QStringList texts(const std::vector<Varnethert::TextParagraph>& paragraphs);
QStringList texts(const std::vector<Varnethert::TextBlock>& blocks);

// "[text|font|size|color|b|i|e]" for every run.
QString runs(const Varnethert::TextParagraph& runs);

} // namespace PageTextDump
