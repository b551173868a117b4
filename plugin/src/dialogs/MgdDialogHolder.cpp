/*
 * The shared part of the dialog holders: the panel set once stays until another non-null panel
 * replaces it. RunningPlugin answers null until a panel has been handed over.
 */
#include "MgdDialogHolder.h"

#include "MgdPlugin.h"

void MgdDialogHolder::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

MgdPlugin* MgdDialogHolder::RunningPlugin() const {
    return mPanel != nullptr ? MgdThePlugin() : nullptr;
}
