/*
 * Binds a C++ object to a host ADM dialog: Create, Modal and PopupModal pass `this` along with the
 * static InitProc, and the static procedures find the object again through the dialog's user data.
 * InitProc records the dialog and runs the virtual Init, which installs the static draw, track,
 * notify and destroy procedures; each forwards to the matching virtual and swallows any exception
 * so none reaches the host. DestroyProc deletes a non-modal object when the host destroys its
 * window, while a modal one is left to its holder. Destroying the object first detaches every
 * procedure and the user data, then destroys the window.
 */
#include "kit/BaseADMDialog.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <new>

namespace {

// Null when the dialog or the suite is missing; otherwise the dialog's user data, which is null
// once the destructor or DestroyProc has cleared it.
BaseADMDialog* objectOf(ADMDialogRef dialog) {
    if (dialog == nullptr || sADMDialog == nullptr) {
        return nullptr;
    }
    return static_cast<BaseADMDialog*>(sADMDialog->GetUserData(dialog));
}

// The host calls the kit's procedures directly: nothing thrown below them may reach it.
template <typename Work> void shielded(Work&& work) {
    try {
        work();
    } catch (...) {
    }
}

} // namespace

// An override that skips this one leaves the host with no route to Draw, Track, Notify or Destroy
// for this object.
ASErr BaseADMDialog::Init() {
    if (sADMDialog == nullptr) {
        return kCantHappenErr;
    }
    sADMDialog->SetDrawProc(fDialogRef, DrawProc);
    sADMDialog->SetTrackProc(fDialogRef, TrackProc);
    sADMDialog->SetNotifyProc(fDialogRef, NotifyProc);
    sADMDialog->SetDestroyProc(fDialogRef, DestroyProc);
    return kNoErr;
}

void BaseADMDialog::Draw(IADMDrawer drawer) {
    if (sADMDialog != nullptr) {
        sADMDialog->DefaultDraw(fDialogRef, drawer);
    }
}

ASBoolean BaseADMDialog::Track(IADMTracker tracker) {
    return sADMDialog != nullptr ? sADMDialog->DefaultTrack(fDialogRef, tracker) : false;
}

void BaseADMDialog::Notify(IADMNotifier notifier) {
    if (sADMDialog != nullptr) {
        sADMDialog->DefaultNotify(fDialogRef, notifier);
    }
}

void BaseADMDialog::Destroy() {}

BaseADMDialog::~BaseADMDialog() {
    if (fDialogRef == nullptr || sADMDialog == nullptr) {
        return;
    }
    // The window goes with the object; its procedures must not reach the object being
    // destroyed while the host tears the window down.
    const ADMDialogRef dialog = fDialogRef;
    fDialogRef = nullptr;
    sADMDialog->SetDrawProc(dialog, nullptr);
    sADMDialog->SetTrackProc(dialog, nullptr);
    sADMDialog->SetNotifyProc(dialog, nullptr);
    sADMDialog->SetDestroyProc(dialog, nullptr);
    sADMDialog->SetUserData(dialog, nullptr);
    sADMDialog->Destroy(dialog);
}

// Clearing fIsModal makes DestroyProc delete the object when the host destroys the window, so an
// object shown this way must have been made with new.
ADMDialogRef BaseADMDialog::Create(SPPluginRef plugin, const char* name, int32_t resID,
                                   ADMDialogStyle style, int32_t options) {
    if (sADMDialog == nullptr) {
        return nullptr;
    }
    fIsModal = false;
    const ADMDialogRef dialog =
        sADMDialog->Create(plugin, name, resID, style, InitProc, this, options);
    fDialogRef = dialog;
    return dialog;
}

int32_t BaseADMDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID,
                             ADMDialogStyle style, int32_t options) {
    if (sADMDialog == nullptr) {
        return 0;
    }
    fIsModal = true;
    const int32_t item = sADMDialog->Modal(plugin, name, resID, style, InitProc, this, options);
    fDialogRef = nullptr; // the host destroyed the window before returning
    return item;
}

int32_t BaseADMDialog::PopupModal(SPPluginRef plugin, const char* name, int32_t resID,
                                  int32_t options) {
    if (sADMDialog == nullptr) {
        return 0;
    }
    fIsModal = true;
    const int32_t item = sADMDialog->PopupModal(plugin, name, resID, InitProc, this, options);
    fDialogRef = nullptr;
    return item;
}

void BaseADMDialog::SetDeletedByHostCallback(DeletedByHostProc proc, void* context) {
    fDeletedByHost = proc;
    fDeletedByHostContext = context;
}

// Turns any exception from Init into a host error code: a thrown ASErr as is, ai::Error by its
// code, bad_alloc as kOutOfMemoryErr, anything else as kBadParameterErr.
ASErr BaseADMDialog::InitProc(ADMDialogRef dialog) {
    BaseADMDialog* self = objectOf(dialog);
    if (self == nullptr) {
        return kCantHappenErr;
    }
    self->fDialogRef = dialog;
    try {
        return self->Init();
    } catch (ASErr code) {
        return code;
    } catch (const ai::Error& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return kOutOfMemoryErr;
    } catch (...) {
        return kBadParameterErr;
    }
}

void BaseADMDialog::DrawProc(ADMDialogRef dialog, ADMDrawerRef drawer) {
    if (BaseADMDialog* self = objectOf(dialog)) {
        shielded([&] { self->Draw(drawer); });
    }
}

// Reports the event as unhandled (false) when no object is attached or Track throws.
ASBoolean BaseADMDialog::TrackProc(ADMDialogRef dialog, ADMTrackerRef tracker) {
    ASBoolean handled = false;
    if (BaseADMDialog* self = objectOf(dialog)) {
        shielded([&] { handled = self->Track(tracker); });
    }
    return handled;
}

void BaseADMDialog::NotifyProc(ADMDialogRef dialog, ADMNotifierRef notifier) {
    if (BaseADMDialog* self = objectOf(dialog)) {
        shielded([&] { self->Notify(notifier); });
    }
}

void BaseADMDialog::DestroyProc(ADMDialogRef dialog) {
    BaseADMDialog* self = objectOf(dialog);
    if (self == nullptr) {
        return;
    }
    shielded([&] { self->Destroy(); });
    self->fDialogRef = nullptr; // the host frees the window itself
    if (self->fIsModal) {
        return; // its holder keeps it by value
    }
    // Detaches the object before the callback and the delete, so a later procedure call for this
    // dialog finds no object; the callback runs before delete, so it can still read the object.
    sADMDialog->SetUserData(dialog, nullptr);
    if (self->fDeletedByHost != nullptr) {
        shielded([&] { self->fDeletedByHost(self, self->fDeletedByHostContext); });
    }
    delete self;
}
