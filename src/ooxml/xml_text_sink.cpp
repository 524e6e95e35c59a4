#include "ooxml/xml_text_sink.h"

XmlTextSink::XmlTextSink(Drain drain, size_t chunkBytes)
    : drain(std::move(drain)), chunkBytes(chunkBytes)
{
    text.reserve(chunkBytes + chunkBytes / 4);
}

void XmlTextSink::spill()
{
    if (!failed && !drain(text))
        failed = true;
    text.clear(); // after a failure the rest is dropped: the part is lost anyway
}

bool XmlTextSink::finish()
{
    if (drain && !text.empty())
        spill();
    return !failed;
}
