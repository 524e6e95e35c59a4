#pragma once

class QMutex;

namespace Varnethert {

class IConverter;

// Makes a job's converter reachable by the stop action for as long as it
// converts: stored in the caller's slot under the caller's mutex, and taken
// out again on every way out of the job. Without a slot or a mutex it does
// nothing.
class PublishedConverter {
public:
    PublishedConverter(IConverter& converter, IConverter** slot, QMutex* mutex);
    ~PublishedConverter();
    PublishedConverter(const PublishedConverter&) = delete;
    PublishedConverter& operator=(const PublishedConverter&) = delete;

private:
    void store(IConverter* converter);

    IConverter** m_slot;
    QMutex* m_mutex;
};

} // namespace Varnethert
