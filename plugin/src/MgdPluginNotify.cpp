// Notifier dispatch: the application's start (holders, panel, panel window), the Window item's
// check mark, and the document and layer notifiers forwarded to the panel.
#include "MgdPlugin.h"

#include "MgdAbout.h"
#include "MgdExportPopup.h"
#include "MgdNotifierTable.h"
#include "MgdPanel.h"
#include "MgdPrintLayout.h"
#include "MgdPrintPopup.h"
#include "MgdRefusal.h"
#include "MgdResourceIds.h"
#include "MgdSetEdit.h"
#include "MgdSetNew.h"
#include "MgdSetRename.h"
#include "MgdWeb.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {
constexpr const char* kPanelWindowName = "Marigold";
constexpr ADMDialogStyle kPanelWindowStyle = 5;
constexpr int32_t kPanelWindowOptions = 0;
} // namespace

ASErr MgdPlugin::Notify(AINotifierMessage* message) {
    const AINotifierHandle notifier = message->notifier;
    // A null handle is never one we registered; it must not match an unregistered slot.
    if (notifier == nullptr) {
        return kNoErr;
    }
    if (notifier == fApplicationStartedNotifier) {
        return ApplicationStarted(message);
    }
    for (int index = 0; index < kMgdNotifierCount; ++index) {
        if (notifier == mNotifiers[index]) {
            return PanelNotifier(index, notifier);
        }
    }
    return kNoErr;
}

// The holders come first and the panel is stored before its window is made: the panel's Init
// runs inside Create and hands mPanel to the holders through the glue. The application starts
// once: a second notification would make a second panel and lose the first.
ASErr MgdPlugin::ApplicationStarted(AINotifierMessage* message) {
    if (mSetNew != nullptr || mPanel != nullptr) {
        return kNoErr;
    }
    if ((mSetNew = new MgdSetNew) == nullptr || (mSetEdit = new MgdSetEdit) == nullptr ||
        (mSetRename = new MgdSetRename) == nullptr ||
        (mPrintPopup = new MgdPrintPopup) == nullptr ||
        (mExportPopup = new MgdExportPopup) == nullptr ||
        (mPrintLayout = new MgdPrintLayout) == nullptr || (mAbout = new MgdAbout) == nullptr ||
        (mWeb = new MgdWeb) == nullptr) {
        return kMgdRefused;
    }
    mPanel = new MgdPanel;
    if (mPanel == nullptr) {
        return kMgdRefused;
    }
    mPanel->SetDeletedByHostCallback(&MgdPlugin::PanelDeletedByHost, this);
    const ADMDialogRef window = mPanel->Create(message->d.self, kPanelWindowName, kMgdPanelDialogID,
                                               kPanelWindowStyle, kPanelWindowOptions);
    if (window == nullptr) {
        return kMgdRefused;
    }
    return mPanel->InitResult();
}

void MgdPlugin::PanelDeletedByHost(BaseADMDialog* panel, void* plugin) {
    MgdPlugin* self = static_cast<MgdPlugin*>(plugin);
    if (self->mPanel == panel) {
        self->mPanel = nullptr;
    }
}

ASErr MgdPlugin::PanelNotifier(int index, AINotifierHandle notifier) {
    if (index == kMgdAllPluginsStartedNotifier) {
        CheckWindowMenuItem();
        return kNoErr;
    }
    // Before the application has started there is no panel to tell.
    if (mPanel == nullptr) {
        return kNoErr;
    }
    switch (index) {
    case kMgdDocumentChangedNotifier:
        mPanel->DocumentChangedNotifier(notifier);
        return kNoErr;
    case kMgdDocumentWritePreprocessNotifier:
        return mPanel->DocumentWritePreprocessNotifier(notifier);
    case kMgdLayerListChangedNotifier:
        return mPanel->LayerListChangedNotifier(notifier);
    case kMgdCurrentLayerNotifier:
        mPanel->CurrentLayerNotifier(notifier);
        return kNoErr;
    case kMgdLayerDeletionNotifier:
        mPanel->LayerDeletionNotifier(notifier);
        return kNoErr;
    case kMgdLayerSetNotifier:
        // The refresh reports its own trouble; the host is answered 0 whatever it returns.
        mPanel->LayerSetNotifier(notifier);
        return kNoErr;
    case kMgdLayerOptionsNotifier:
        mPanel->LayerOptionsNotifier(notifier);
        return kNoErr;
    default:
        return kNoErr;
    }
}

void MgdPlugin::CheckWindowMenuItem() {
    if (mPanel == nullptr || mWindowMenuItem == nullptr) {
        return;
    }
    const ADMDialogRef window = mPanel->GetDialogRef();
    if (window == nullptr) {
        return;
    }
    sAIMenu->CheckItem(mWindowMenuItem, sADMDialog->IsVisible(window) ? 1 : 0);
}
