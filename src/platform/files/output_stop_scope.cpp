/*
 * Keeps a per-thread pointer to the innermost scope's stop flag; scopes must end in reverse order,
 * and flags must outlive them.
 */
#include "platform/files/output_stop_scope.h"

namespace {
thread_local const std::atomic<bool>* currentStopFlag = nullptr;
}

OutputStopScope::OutputStopScope(const std::atomic<bool>& stopFlag) : m_previous(currentStopFlag)
{
    currentStopFlag = &stopFlag;
}

OutputStopScope::~OutputStopScope()
{
    currentStopFlag = m_previous;
}

bool OutputStopScope::stopRequested()
{
    return currentStopFlag && currentStopFlag->load();
}
