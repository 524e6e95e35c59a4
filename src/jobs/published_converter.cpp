/*
 * Constructor and destructor share one locked store; the converter must outlive this object,
 * because the slot points to it until the destructor writes null.
 */
#include "jobs/published_converter.h"

#include <QMutex>
#include <QMutexLocker>

namespace Varnethert {

PublishedConverter::PublishedConverter(IConverter& converter, IConverter** slot, QMutex* mutex)
    : m_slot(slot), m_mutex(mutex)
{
    store(&converter);
}

PublishedConverter::~PublishedConverter() { store(nullptr); }

void PublishedConverter::store(IConverter* converter)
{
    if (!m_slot || !m_mutex)
        return;
    QMutexLocker lock(m_mutex);
    *m_slot = converter;
}

} // namespace Varnethert
