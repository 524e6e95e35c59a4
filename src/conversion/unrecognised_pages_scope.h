#pragma once

#include <QString>

#include <set>

namespace Varnethert {

// The pages of the PDF conversion running on this thread that were to be
// recognised and got no recognised text because recognition failed or is
// not available (no worker, no tesseract). The converter framework opens one
// per run and judges the run by it; the page work records into the
// innermost scope of its thread. Scopes nest.
class UnrecognisedPagesScope {
public:
    UnrecognisedPagesScope();
    ~UnrecognisedPagesScope();
    UnrecognisedPagesScope(const UnrecognisedPagesScope&) = delete;
    UnrecognisedPagesScope& operator=(const UnrecognisedPagesScope&) = delete;

    // Page `rangeIndex` (0-based within the converted range) was not
    // recognised, for `reason` (a translated text). Nothing happens without
    // a scope on this thread.
    static void record(int rangeIndex, const QString& reason);

    const std::set<int>& pages() const { return m_pages; }
    // The first reason recorded.
    const QString& reason() const { return m_reason; }

private:
    UnrecognisedPagesScope* m_previous;
    std::set<int> m_pages;
    QString m_reason;
};

} // namespace Varnethert
