// libFuzzer target: any bytes as a package, every part and relationship read.

#include "platform/opc/opc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Reads a part to its end and drops the bytes, since the point is to run the decoder. A name that
// cannot be opened is simply skipped.
void readAll(opcContainer* c, const char* name)
{
    opcContainerInputStream* in = opcContainerOpenInputStream(c, name);
    if (!in)
        return;
    uint8_t buffer[4096];
    while (opcContainerReadInputStream(in, buffer, sizeof buffer)) {
    }
    opcContainerCloseInputStream(in);
}

// A null part stands for the package itself. Id and raw target are fetched only to exercise those
// calls; internal targets are collected for the next level.
void walkRelationships(opcContainer* c, opcPart part, std::vector<std::string>& targets)
{
    for (opcRelation r = opcRelationFirst(c, part); r != OPC_RELATION_INVALID; r = opcRelationNext(c, part, r)) {
        const char* prefix = nullptr;
        int32_t number = 0;
        const char* type = nullptr;
        opcRelationGetInformation(c, part, r, &prefix, &number, &type);
        opcRelationGetId(c, part, r);
        opcRelationGetTarget(c, part, r);
        if (const char* target = opcRelationGetInternalTarget(c, part, r))
            targets.emplace_back(target);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The 16 MiB limit also keeps the cast to uint32_t exact.
    if (size == 0 || size > (1u << 24))
        return 0;
    opcContainer* c = opcContainerOpenMem(data, uint32_t(size), OPC_OPEN_READ_ONLY, nullptr);
    if (!c)
        return 0;
    std::vector<std::string> targets;
    walkRelationships(c, nullptr, targets);
    // Follow the package's relationships two levels down, as the readers do.
    for (size_t level = 0, begin = 0; level < 2; ++level) {
        // Fixed before the loop because walkRelationships appends to targets, and new entries
        // belong to the next level.
        const size_t end = targets.size();
        // The cap of 64 counts over both levels together.
        for (size_t i = begin; i < end && i < 64; ++i) {
            // A copy, since appending may move the vector's strings while the name is still in
            // use.
            const std::string name = targets[i];
            readAll(c, name.c_str());
            if (opcPart part = opcPartFind(c, name.c_str(), nullptr, 0)) {
                opcPartGetType(c, part);
                walkRelationships(c, part, targets);
            }
        }
        begin = end;
    }
    opcContainerClose(c, OPC_CLOSE_NOW);
    return 0;
}
