#pragma once

#include <atomic>

namespace Varnethert {

// While one lives, reading a page's content on this thread ends early once
// `stopFlag` is set, so a stop during one slow page takes effect at once
// (the page then does not load). One per conversion run, on its thread.
class PdfReadStopScope {
public:
    explicit PdfReadStopScope(const std::atomic<bool>& stopFlag);
    ~PdfReadStopScope();
    PdfReadStopScope(const PdfReadStopScope&) = delete;
    PdfReadStopScope& operator=(const PdfReadStopScope&) = delete;
};

} // namespace Varnethert
