// The basic suite: suites by exact name and version, counted; the host's block allocator.
#include "core/Application.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace host {

namespace {

// Hands out the table registered under exactly this name and version and counts the hand-out. On a
// miss it records misuse and names the versions of that name the host does have: asking for
// version 4 when 2 and 3 are registered records "refused; the host has version 2, 3".
ASErr acquireSuite(const char* name, int32_t version, const void** suite) {
    Host::Application* app = liveApplication();
    if (app == nullptr || name == nullptr || suite == nullptr) {
        return kBadParameterErr;
    }
    // An armed failure is taken after the arguments are checked and before the lookup, so it
    // neither hands out a table nor adds to the count.
    if (ASErr code = kNoErr; armedToFail("SPBasicSuite.AcquireSuite", &code)) {
        return code;
    }
    const auto found = app->suites.find({name, version});
    if (found == app->suites.end()) {
        std::string known;
        for (const auto& [id, table] : app->suites) {
            if (id.first == name) {
                known += (known.empty() ? "" : ", ") + std::to_string(id.second);
            }
        }
        app->misuse.record("SPBasicSuite.AcquireSuite",
                           "\"" + std::string(name) + "\" version " + std::to_string(version) +
                               (known.empty() ? " is not a suite of this host"
                                              : " refused; the host has version " + known));
        return kNotFoundErr;
    }
    // The count is kept per name and version; ReleaseSuite takes the same pair back down.
    ++app->acquisitions[{name, version}];
    *suite = found->second;
    return kNoErr;
}

ASErr releaseSuite(const char* name, int32_t version) {
    Host::Application* app = liveApplication();
    if (app == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    const auto held = app->acquisitions.find({name, version});
    // A count of zero means every acquisition was already released, so the count never goes below
    // zero and an extra release is recorded as misuse.
    if (held == app->acquisitions.end() || held->second == 0) {
        app->misuse.record("SPBasicSuite.ReleaseSuite", "\"" + std::string(name) + "\" version " +
                                                            std::to_string(version) +
                                                            " released but not held");
        return kBadParameterErr;
    }
    --held->second;
    return kNoErr;
}

// Returns a block of at least size bytes, reusing a kept freed block when one is large enough;
// *block is null after every failure.
ASErr allocateBlock(size_t size, void** block) {
    Host::Application* app = liveApplication();
    if (app == nullptr || block == nullptr) {
        return kBadParameterErr;
    }
    *block = nullptr;
    // Counts down an armed allocation failure. After failAllocationAt(3), the first two calls go
    // on and the third fails. The counter is then left at zero, so later calls succeed again.
    if (app->allocationsUntilFailure > 0 && --app->allocationsUntilFailure == 0) {
        return kOutOfMemoryErr;
    }
    // A zero-byte request still gets a distinct one-byte block.
    const std::size_t bytes = size == 0 ? 1 : size;
    auto& freed = app->freedBlocks;
    // The search runs from the back, so the most recently freed block that is large enough is
    // taken first. It keeps its recorded size, which may exceed the request.
    const auto fitting = std::find_if(freed.rbegin(), freed.rend(),
                                      [&](const auto& kept) { return kept.second >= bytes; });
    if (fitting != freed.rend()) {
        *block = fitting->first;
        app->blocks.emplace(fitting->first, fitting->second);
        // std::next(...).base() turns the reverse iterator into a forward iterator at the same
        // element, which is what erase takes.
        freed.erase(std::next(fitting).base());
        return kNoErr;
    }
    void* memory = std::malloc(bytes);
    if (memory == nullptr) {
        return kOutOfMemoryErr;
    }
    app->blocks.emplace(memory, bytes);
    *block = memory;
    return kNoErr;
}

// A null block is accepted even with no live application. A pointer missing from blocks, including
// one freed twice, is recorded as misuse.
ASErr freeBlock(void* block) {
    Host::Application* app = liveApplication();
    if (block == nullptr) {
        return kNoErr;
    }
    if (app == nullptr) {
        return kBadParameterErr;
    }
    const auto held = app->blocks.find(block);
    if (held == app->blocks.end()) {
        app->misuse.record("SPBasicSuite.FreeBlock", "a block the host did not hand out");
        return kBadParameterErr;
    }
    // With reuse on, the memory is kept rather than released, so a later AllocateBlock can return
    // the same address.
    if (app->reuseFreedBlocks) {
        app->freedBlocks.push_back(*held);
    } else {
        std::free(block);
    }
    app->blocks.erase(held);
    return kNoErr;
}

} // namespace

void registerBasicSuite(Host& host) {
    auto& basic = host.application().basic;
    basic.AcquireSuite = acquireSuite;
    basic.ReleaseSuite = releaseSuite;
    basic.AllocateBlock = allocateBlock;
    basic.FreeBlock = freeBlock;
}

// Registering the same name and version again replaces the earlier table.
void Host::registerSuite(sdk::SuiteId id, const void* table) {
    mApp->suites[{id.name, id.version}] = table;
}

const SPBasicSuite* Host::basicSuite() const {
    return &mApp->basic;
}

// Sums the outstanding acquisitions over every version of the name; a null name gives 0.
int Host::suiteAcquisitions(const char* name) const {
    int count = 0;
    for (const auto& [suite, held] : mApp->acquisitions) {
        if (name != nullptr && suite.first == name) {
            count += held;
        }
    }
    return count;
}

// Zero or a negative n disarms the countdown, since allocateBlock only counts while the value is
// above zero.
void Host::failAllocationAt(int n) {
    mApp->allocationsUntilFailure = n > 0 ? n : 0;
}

void Host::reuseFreedBlocks(bool reuse) {
    mApp->reuseFreedBlocks = reuse;
}

std::size_t Host::liveBlocks() const {
    return mApp->blocks.size();
}

std::size_t Host::liveDictionaryReferences() const {
    return mApp->dictionaryRefs.size();
}

// The failures armed in the live host; only one host lives at a time.
int gArmedFailures = 0;

// A positive n makes the nth following call of the operation fail with code; otherwise the
// operation is disarmed.
void Host::failOperationAt(const std::string& operation, int n, ASErr code) {
    if (n > 0) {
        mApp->armedFailures[operation] = {n, code};
    } else {
        mApp->armedFailures.erase(operation);
    }
    // Kept equal to the number of armed operations after every change.
    gArmedFailures = static_cast<int>(mApp->armedFailures.size());
}

// Each call on an armed operation counts down. The call that brings the count to zero fails with
// the armed code and disarms the operation, so n = 2 lets one call through and fails the second.
bool Host::Application::failsNow(std::string_view operation, ASErr* code) {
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
    Host::Application* app = liveApplication();
    // With no live application nothing is armed, and code is left untouched.
    return app != nullptr && app->failsNow(operation, code);
}

} // namespace host
