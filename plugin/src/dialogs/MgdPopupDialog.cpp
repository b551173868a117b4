/*
 * A popup that follows a held mouse button. Init draws the picture for row 0 and moves the popup
 * to mOrigin. While the button is held, SelectionText swaps in the picture for the row under the
 * pointer. On release, CloseDialog records the chosen row in mResult and ends the run. Both need
 * Init to have set mSelf first; otherwise CheckOpened throws.
 */
#include "MgdPopupDialog.h"

#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {
constexpr int32_t kChosenItem = 1;
constexpr int32_t kNothingChosenItem = 0;
} // namespace

ASErr MgdPopupDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    // CheckOpened tests mSelf, so GetSelectedIndex can run only after Init got this far.
    mSelf = this;
    // The popup follows the pointer of the held button and must not take the keyboard from
    // the document.
    sADMDialog->SetWantsFocus(fDialogRef, false);
    sADMItem->SetPictureID(sADMDialog->GetItem(fDialogRef, kMgdPopupPictureItem), PictureFor(0),
                           nullptr);
    sADMDialog->Move(fDialogRef, mOrigin.h, mOrigin.v);
    return kNoErr;
}

int32_t MgdPopupDialog::PopupModal(SPPluginRef plugin, const char* name, int32_t resID,
                                   int32_t options) {
    return BaseADMDialog::PopupModal(plugin, name, resID, options);
}

int32_t MgdPopupDialog::GetSelectedIndex(ADMPoint point) {
    CheckOpened();
    const ADMItemRef picture = sADMDialog->GetItem(fDialogRef, kMgdPopupPictureItem);
    ADMRect local{};
    sADMItem->GetLocalRect(picture, &local);
    // From the top, so that the line two rows share belongs to the upper one.
    for (int32_t row = 1; row <= mKind.rowCount; ++row) {
        // ADMRect order is top, left, bottom, right. If the first top were 4 and the row height
        // 16, row 2 would span 20 to 36 in the picture's own coordinates before LocalToScreenRect
        // moves it to screen coordinates.
        ADMRect rect{
            static_cast<int16_t>(kMgdPopupFirstRowTop + kMgdPopupRowHeight * (row - 1)), local.left,
            static_cast<int16_t>(kMgdPopupFirstRowTop + kMgdPopupRowHeight * row), local.right};
        sADMItem->LocalToScreenRect(picture, &rect);
        if (point.h >= rect.left && point.h <= rect.right && point.v >= rect.top &&
            point.v <= rect.bottom) {
            return row;
        }
    }
    // 0 means the point lies on no row. PictureFor(0) then shows the picture with nothing
    // highlighted.
    return 0;
}

void MgdPopupDialog::CloseDialog(ADMPoint point) {
    const int32_t row = GetSelectedIndex(point);
    // A row that MayChoose refuses counts as no choice, so mResult is either 0 or a row that may
    // be chosen.
    mResult = MayChoose(row) ? row : 0;
    if (mResult >= 1) {
        // The holder returns mResult only when the run ends with its own kChosen, 1. This constant
        // must match that value.
        sADMDialog->EndModal(fDialogRef, kChosenItem, false);
    } else {
        sADMDialog->EndModal(fDialogRef, kNothingChosenItem, true);
    }
}

void MgdPopupDialog::SelectionText(ADMPoint point) {
    const int32_t row = GetSelectedIndex(point);
    sADMItem->SetPictureID(sADMDialog->GetItem(fDialogRef, kMgdPopupPictureItem), PictureFor(row),
                           nullptr);
}

void MgdPopupDialog::CheckOpened() const {
    if (mSelf == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
}

int32_t MgdPopupDialog::PictureFor(int32_t row) const {
    // The host version picks the picture column: versions up to kMgdHostVersionCS3 use one column,
    // later versions the other.
    const int32_t column =
        mHostVersion <= kMgdHostVersionCS3 ? kMgdPopupCS3Column : kMgdPopupCS4Column;
    // The table is indexed by restricted-or-not, then row (0 to rowCount), then column. Row 0 is
    // the picture shown when no row is under the pointer.
    return mKind.pictures[mRestricted != 0 ? 1 : 0][row][column];
}

bool MgdPopupDialog::MayChoose(int32_t row) const {
    // When restricted, rows before firstAllSetsRow cannot be chosen. For example, with
    // firstAllSetsRow 3, a release on row 2 gives mResult 0.
    const int32_t first = mRestricted != 0 ? mKind.firstAllSetsRow : 1;
    return row >= first && row <= mKind.rowCount;
}
