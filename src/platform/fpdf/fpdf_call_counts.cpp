/*
 * Keeps three process-wide tallies that start at zero and only grow. The count functions each bump
 * one, and FPDF_GetCallCounts copies them out one after another.
 */
#include "platform/fpdf/fpdf_call_counts.h"

#include "platform/fpdf/fpdf_internal.h"

#include <atomic>

namespace kfpdf {

namespace {

std::atomic<long> pageLoads{0};
std::atomic<long> textPageLoads{0};
std::atomic<long> pageRenders{0};

} // namespace

void countPageLoad() { ++pageLoads; }
void countTextPageLoad() { ++textPageLoads; }
void countPageRender() { ++pageRenders; }

} // namespace kfpdf

extern "C" FPDF_CALL_COUNTS FPDF_GetCallCounts(void)
{
    return {kfpdf::pageLoads.load(), kfpdf::textPageLoads.load(), kfpdf::pageRenders.load()};
}
