// Base of the plug-in's dialogs: makes a floating, modal or popup dialog from a bundle resource,
// installs the kit's procedures that call the virtual Draw, Track, Notify and Destroy, and tears
// the window down with the object. The kit's procedures find the object through the dialog's
// user data and never let an exception reach the host.
#pragma once

#include "kit/ADMWrappers.h"
#include "kit/HostMemory.h"
#include "sdk/ADMSuites.h"

class BaseADMDialog : public ai::HostAllocated {
public:
    // Called when the host destroyed a floating dialog on its own: after Destroy() has run and
    // just before the kit deletes the object, so the owner can forget its pointer and never
    // delete the object a second time. `dialog` must not be used after the call returns.
    using DeletedByHostProc = void (*)(BaseADMDialog* dialog, void* context);

    BaseADMDialog() = default;

    // Runs inside Create, Modal and PopupModal with fDialogRef already set. The base installs
    // the kit's draw, track, notify and destroy procedures and answers 0; a non-zero answer (or a
    // thrown code) reaches the host as the init result.
    virtual ASErr Init();
    // Base: the dialog manager's default drawing, tracking and notification.
    virtual void Draw(IADMDrawer drawer);
    virtual ASBoolean Track(IADMTracker tracker);
    virtual void Notify(IADMNotifier notifier);
    // Runs when the host destroys the window; the base does nothing.
    virtual void Destroy();
    // When the window still exists: removes the kit's procedures, then destroys it.
    virtual ~BaseADMDialog();

    // A floating dialog (hidden until shown); returns its reference, null when none was made.
    virtual ADMDialogRef Create(SPPluginRef plugin, const char* name, int32_t resID,
                                ADMDialogStyle style, int32_t options);
    // Runs a modal dialog and returns the ID of the item that closed it (0 when Init failed).
    virtual int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                          int32_t options);
    // Runs a popup modal dialog and returns the ID of the item that ended it.
    virtual int32_t PopupModal(SPPluginRef plugin, const char* name, int32_t resID,
                               int32_t options);

    ADMDialogRef GetDialogRef() const { return fDialogRef; }

    // Only floating dialogs are ever deleted by the kit; modal and popup objects live in their
    // holders by value.
    void SetDeletedByHostCallback(DeletedByHostProc proc, void* context);

    BaseADMDialog(const BaseADMDialog&) = delete;
    BaseADMDialog& operator=(const BaseADMDialog&) = delete;

protected:
    ADMDialogRef fDialogRef = nullptr; // null while no window exists
    bool fIsModal = false;

private:
    static ASErr InitProc(ADMDialogRef dialog);
    static void DrawProc(ADMDialogRef dialog, ADMDrawerRef drawer);
    static ASBoolean TrackProc(ADMDialogRef dialog, ADMTrackerRef tracker);
    static void NotifyProc(ADMDialogRef dialog, ADMNotifierRef notifier);
    static void DestroyProc(ADMDialogRef dialog);

    DeletedByHostProc fDeletedByHost = nullptr;
    void* fDeletedByHostContext = nullptr;
};
