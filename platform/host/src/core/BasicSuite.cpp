// The basic suite: suites by exact name and version, counted; the host's block allocator.
#include "core/HostState.h"

#include <cstdlib>
#include <string>

namespace host {

namespace {

ASErr acquireSuite(const char* name, int32_t version, const void** suite) {
    Host::State* state = liveState();
    if (state == nullptr || name == nullptr || suite == nullptr) {
        return kBadParameterErr;
    }
    const auto found = state->suites.find({name, version});
    if (found == state->suites.end()) {
        std::string known;
        for (const auto& [id, table] : state->suites) {
            if (id.first == name) {
                known += (known.empty() ? "" : ", ") + std::to_string(id.second);
            }
        }
        state->misuse.record("SPBasicSuite.AcquireSuite",
                             "\"" + std::string(name) + "\" version " + std::to_string(version) +
                                 (known.empty() ? " is not a suite of this host"
                                                : " refused; the host has version " + known));
        return kNotFoundErr;
    }
    ++state->acquisitions[{name, version}];
    *suite = found->second;
    return kNoErr;
}

ASErr releaseSuite(const char* name, int32_t version) {
    Host::State* state = liveState();
    if (state == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    const auto held = state->acquisitions.find({name, version});
    if (held == state->acquisitions.end() || held->second == 0) {
        state->misuse.record("SPBasicSuite.ReleaseSuite", "\"" + std::string(name) + "\" version " +
                                                              std::to_string(version) +
                                                              " released but not held");
        return kBadParameterErr;
    }
    --held->second;
    return kNoErr;
}

ASErr allocateBlock(size_t size, void** block) {
    Host::State* state = liveState();
    if (state == nullptr || block == nullptr) {
        return kBadParameterErr;
    }
    *block = nullptr;
    if (state->allocationsUntilFailure > 0 && --state->allocationsUntilFailure == 0) {
        return kOutOfMemoryErr;
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        return kOutOfMemoryErr;
    }
    state->blocks.insert(memory);
    *block = memory;
    return kNoErr;
}

ASErr freeBlock(void* block) {
    Host::State* state = liveState();
    if (block == nullptr) {
        return kNoErr;
    }
    if (state == nullptr || state->blocks.erase(block) == 0) {
        if (state != nullptr) {
            state->misuse.record("SPBasicSuite.FreeBlock", "a block the host did not hand out");
        }
        return kBadParameterErr;
    }
    std::free(block);
    return kNoErr;
}

} // namespace

void registerBasicSuite(Host& host) {
    auto& basic = host.state().basic;
    basic.AcquireSuite = acquireSuite;
    basic.ReleaseSuite = releaseSuite;
    basic.AllocateBlock = allocateBlock;
    basic.FreeBlock = freeBlock;
}

void Host::registerSuite(sdk::SuiteId id, const void* table) {
    mState->suites[{id.name, id.version}] = table;
}

const SPBasicSuite* Host::basicSuite() const {
    return &mState->basic;
}

int Host::suiteAcquisitions(const char* name) const {
    int count = 0;
    for (const auto& [suite, held] : mState->acquisitions) {
        if (name != nullptr && suite.first == name) {
            count += held;
        }
    }
    return count;
}

void Host::failAllocationAt(int n) {
    mState->allocationsUntilFailure = n > 0 ? n : 0;
}

std::size_t Host::liveBlocks() const {
    return mState->blocks.size();
}

// The failures armed in the live host; only one host lives at a time.
int gArmedFailures = 0;

void Host::failOperationAt(const std::string& operation, int n, ASErr code) {
    if (n > 0) {
        mState->armedFailures[operation] = {n, code};
    } else {
        mState->armedFailures.erase(operation);
    }
    gArmedFailures = static_cast<int>(mState->armedFailures.size());
}

bool Host::State::failsNow(std::string_view operation, ASErr* code) {
    const auto armed = armedFailures.find(operation);
    if (armed == armedFailures.end() || --armed->second.first > 0) {
        return false;
    }
    *code = armed->second.second;
    armedFailures.erase(armed);
    gArmedFailures = static_cast<int>(armedFailures.size());
    return true;
}

bool armedToFailNow(std::string_view operation, ASErr* code) {
    Host::State* state = liveState();
    return state != nullptr && state->failsNow(operation, code);
}

} // namespace host
