#pragma once

#include "office/pptx_presentation.h"

#include <QByteArray>
#include <QString>

// Reads every slide of a PowerPoint package in presentation order. True when
// at least one slide was read. Never throws; diagnostics go to the log.
bool parsePptx(const QString& path, PptxReaderVariant variant, PptxPresentation& out);

// One slide part; the slide keeps what was read before the end or the first
// XML error. Always true.
bool parseSlideXml(const QByteArray& slideXml, PptxReaderVariant variant, PptxSlide& out);

// The slide size from "ppt/presentation.xml" (positioned variant). Always true.
bool readSlideSize(const QByteArray& presentationXml, PptxPresentation& out);
