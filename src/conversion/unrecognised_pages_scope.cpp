/*
 * Keeps a stack of scopes for each thread, linked through m_previous.
 */
#include "conversion/unrecognised_pages_scope.h"

namespace Varnethert {

namespace {

thread_local UnrecognisedPagesScope* innermostScope = nullptr;

} // namespace

UnrecognisedPagesScope::UnrecognisedPagesScope() : m_previous(innermostScope)
{
    innermostScope = this;
}

UnrecognisedPagesScope::~UnrecognisedPagesScope()
{
    // Correct only if scopes end in reverse order on the thread that opened them.
    innermostScope = m_previous;
}

void UnrecognisedPagesScope::record(int rangeIndex, const QString& reason)
{
    if (!innermostScope)
        return;
    // A page recorded twice is kept once.
    innermostScope->m_pages.insert(rangeIndex);
    if (innermostScope->m_reason.isEmpty())
        innermostScope->m_reason = reason;
}

} // namespace Varnethert
