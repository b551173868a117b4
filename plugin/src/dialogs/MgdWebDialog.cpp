/*
 * Converts the web question text once from the platform encoding. It then shows the same text as
 * the confirm button's tool tip and as the question item's text.
 */
#include "MgdWebDialog.h"

#include "MgdMessages.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "kit/UnicodeString.h"
#include "sdk/ErrorCodes.h"

ASErr MgdWebDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    const ai::UnicodeString question(kMgdWebQuestionText, kAIPlatformCharacterEncoding);
    sADMItem->SetTipStringW(sADMDialog->GetItem(fDialogRef, kMgdConfirmItem),
                            question.as_ASUnicode());
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdWebQuestionItem),
                       question.as_ASUnicode());
    return kNoErr;
}
