#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where a builder writes a part's text. The builder appends to `text` and
// calls `pause()` at points where the text may be cut (between table rows,
// say). A sink made with a drain hands every full chunk on at those points,
// so that a large part is never held whole; a sink made without one keeps
// the whole text.
class XmlTextSink {
public:
    using Drain = std::function<bool(std::string_view)>;

    XmlTextSink() = default;
    explicit XmlTextSink(Drain drain, size_t chunkBytes = 256 * 1024);

    std::string text;

    void pause()
    {
        if (drain && text.size() >= chunkBytes)
            spill();
    }

    // Hands on what is left; false when any drain failed. Without a drain
    // the text stays in `text`.
    bool finish();

private:
    void spill();

    Drain drain;
    size_t chunkBytes = 0;
    bool failed = false;
};
