// The glue through which the panel and its procedures reach the dialog holders. Each operation
// forwards to one holder; a holder that could not be made answers as a dialog that closed at
// once.
#include "MgdPlugin.h"

#include "MgdExportPopup.h"
#include "MgdPrintLayout.h"
#include "MgdPrintPopup.h"
#include "MgdSetEdit.h"
#include "MgdSetNew.h"
#include "MgdSetRename.h"
#include "MgdWeb.h"
#include "sdk/ErrorCodes.h"

// Each SetDialogPrefs hands the current mPanel to one holder. A missing holder is skipped. The
// holders shown ignore a null panel and keep the one they had.
void MgdPlugin::SetDialogPrefs_SetNew() {
    if (mSetNew != nullptr) {
        mSetNew->SetDialogPreferences(mPanel);
    }
}

void MgdPlugin::SetDialogPrefs_SetEdit() {
    if (mSetEdit != nullptr) {
        mSetEdit->SetDialogPreferences(mPanel);
    }
}

void MgdPlugin::SetDialogPrefs_SetRename() {
    if (mSetRename != nullptr) {
        mSetRename->SetDialogPreferences(mPanel);
    }
}

void MgdPlugin::SetDialogPrefs_PrintPopup() {
    if (mPrintPopup != nullptr) {
        mPrintPopup->SetDialogPreferences(mPanel);
    }
}

void MgdPlugin::SetDialogPrefs_ExportPopup() {
    if (mExportPopup != nullptr) {
        mExportPopup->SetDialogPreferences(mPanel);
    }
}

void MgdPlugin::SetDialogPrefs_PrintLayout() {
    if (mPrintLayout != nullptr) {
        mPrintLayout->SetDialogPreferences(mPanel);
    }
}

// A holder that was never made answers 0, which the shown holders also return when their dialog
// closes with nothing chosen or confirmed.
int32_t MgdPlugin::DoModalPrefs_SetNew() {
    return mSetNew != nullptr ? mSetNew->DoModalPrefs() : 0;
}

int32_t MgdPlugin::DoModalPrefs_SetEdit() {
    return mSetEdit != nullptr ? mSetEdit->DoModalPrefs() : 0;
}

int32_t MgdPlugin::DoModalPrefs_SetRename() {
    return mSetRename != nullptr ? mSetRename->DoModalPrefs() : 0;
}

int32_t MgdPlugin::DoModalPrefs_PrintPopup() {
    return mPrintPopup != nullptr ? mPrintPopup->DoModalPrefs() : 0;
}

int32_t MgdPlugin::DoModalPrefs_ExportPopup() {
    return mExportPopup != nullptr ? mExportPopup->DoModalPrefs() : 0;
}

int32_t MgdPlugin::DoModalPrefs_PrintLayout() {
    return mPrintLayout != nullptr ? mPrintLayout->DoModalPrefs() : 0;
}

// Same as the others for the web dialog, which has no SetDialogPrefs or popup glue of its own.
int32_t MgdPlugin::DoModalPrefs_Web() {
    return mWeb != nullptr ? mWeb->DoModalPrefs() : 0;
}

// With no holder there is no popup to close, so the host is answered kNoErr. The holders shown
// answer kCantHappenErr when they have no panel.
ASErr MgdPlugin::CloseModal_PrintPopup() {
    return mPrintPopup != nullptr ? mPrintPopup->CloseModalDialog() : kNoErr;
}

ASErr MgdPlugin::CloseModal_ExportPopup() {
    return mExportPopup != nullptr ? mExportPopup->CloseModalDialog() : kNoErr;
}

// Forwards the pointer's movement while a mouse button is held, so the popup holder can redraw the
// row under the pointer.
ASErr MgdPlugin::MouseMovedDown_PrintPopup() {
    return mPrintPopup != nullptr ? mPrintPopup->MouseMovedDownDialog() : kNoErr;
}

ASErr MgdPlugin::MouseMovedDown_ExportPopup() {
    return mExportPopup != nullptr ? mExportPopup->MouseMovedDownDialog() : kNoErr;
}
