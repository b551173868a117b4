// A picture popup that opens beside a panel button while the mouse button is held: item 1
// shows a picture of its rows that follows the row under the pointer, and the release over an
// allowed row chooses it. Its kind says which popup it is.
#pragma once

#include "MgdPopupKinds.h"

#include "kit/BaseADMDialog.h"
#include "sdk/Types.h"

#include <cstdint>

class MgdPopupDialog : public BaseADMDialog {
public:
    explicit MgdPopupDialog(const MgdPopupKind& kind) : mKind(kind) {}
    ~MgdPopupDialog() override = default;
    MgdPopupDialog(const MgdPopupDialog&) = delete;
    MgdPopupDialog& operator=(const MgdPopupDialog&) = delete;

    // Shows the no-row picture of the mode and moves the popup to mOrigin.
    ASErr Init() override;
    int32_t PopupModal(SPPluginRef plugin, const char* name, int32_t resID,
                       int32_t options) override;

    // Points are in screen coordinates. The three throw ai::Error 'CANT' while the popup has
    // never opened.
    // The row under the point, 0 none; a point on the line two rows share is the upper row's.
    int32_t GetSelectedIndex(ADMPoint point);
    // Ends the popup: with item 1 when the row under the point may be chosen in the mode (it
    // goes to mResult), else with item 0, cancelling, and mResult 0.
    void CloseDialog(ADMPoint point);
    // Item 1 shows the picture for the row under the point.
    void SelectionText(ADMPoint point);

    const MgdPopupKind& Kind() const { return mKind; }

    MgdPopupDialog* mSelf = nullptr; // set by the first Init
    ADMPoint mOrigin{0, 0};          // screen point of the popup's top-left corner
    int32_t mResult = 0;             // the row chosen when the popup last closed, 0 none
    uint8_t mRestricted = 0;         // 1: only the all-sets rows may be chosen
    int32_t mHostVersion = 0;        // the panel's, copied before every run

private:
    void CheckOpened() const;
    int32_t PictureFor(int32_t row) const;
    bool MayChoose(int32_t row) const;

    const MgdPopupKind& mKind;
};
