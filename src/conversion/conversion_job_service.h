#pragma once

#include <functional>

class QMutex;

namespace Varnethert {

class IConverter;
struct ConversionJobRequest;
struct ConversionJobResult;

// The one road from the user interface into every engine: runJob checks a
// request, runs the job of its kind synchronously on the caller's thread and
// always returns a result (it never throws). The service keeps no state
// between jobs; the program uses the one instance of conversionJobService().
class ConversionJobService {
public:
    using ProgressCallback = std::function<void(int percent)>;
    using KeepGoingPredicate = std::function<bool()>;

    // progress and keepGoing may be empty; keepGoing is true while the batch
    // runs. A PDF job publishes its converter in *currentConverter, under
    // converterMutex, for as long as it converts, so that a stop can reach
    // its cancelled flag; both must be given for that to happen.
    ConversionJobResult runJob(const ConversionJobRequest& request,
                               const ProgressCallback& progress,
                               const KeepGoingPredicate& keepGoing,
                               IConverter** currentConverter,
                               QMutex* converterMutex) const;

private:
    ConversionJobResult dispatch(const ConversionJobRequest& request,
                                 const ProgressCallback& progress,
                                 const KeepGoingPredicate& keepGoing,
                                 IConverter** currentConverter,
                                 QMutex* converterMutex) const;

    ConversionJobResult runPdfToWord(const ConversionJobRequest& request,
                                     const ProgressCallback& progress,
                                     IConverter** currentConverter,
                                     QMutex* converterMutex) const;
};

ConversionJobService& conversionJobService();

} // namespace Varnethert
