// AI Undo: what the plug-ins tell the host about undoing their changes.
#include "core/Application.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

ASErr setUndoKind(int32_t kind) {
    Host::Application* app = liveApplication();
    if (app == nullptr) {
        return kBadParameterErr;
    }
    ++app->undo.calls;
    app->undo.lastKind = kind;
    return kNoErr;
}

const AIUndoSuite kUndo{setUndoKind};

} // namespace

void registerUndoSuite(Host& host) {
    host.registerSuite(sdk::kAIUndoSuite, &kUndo);
}

} // namespace host
