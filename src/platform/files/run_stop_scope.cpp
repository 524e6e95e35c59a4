/*
 * Tracks a thread's current stop flag by pointer: scopes save and restore the outer one; with
 * none, stopRequested() is false.
 */
#include "platform/files/run_stop_scope.h"

namespace {
thread_local const std::atomic<bool>* currentStopFlag = nullptr;
}

RunStopScope::RunStopScope(const std::atomic<bool>& stopFlag) : m_previous(currentStopFlag)
{
    currentStopFlag = &stopFlag;
}

RunStopScope::~RunStopScope()
{
    currentStopFlag = m_previous;
}

bool RunStopScope::stopRequested()
{
    return currentStopFlag && currentStopFlag->load();
}
