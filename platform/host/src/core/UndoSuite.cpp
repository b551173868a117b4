// AI Undo: what the plug-ins tell the host about undoing their changes.
#include "core/HostState.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

ASErr setUndoKind(int32_t kind) {
    Host::State* state = liveState();
    if (state == nullptr) {
        return kBadParameterErr;
    }
    ++state->undo.calls;
    state->undo.lastKind = kind;
    return kNoErr;
}

const AIUndoSuite kUndo{setUndoKind};

} // namespace

void registerUndoSuite(Host& host) {
    host.registerSuite(sdk::kAIUndoSuite, &kUndo);
}

} // namespace host
