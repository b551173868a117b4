#include "MgdWebDialog.h"

#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "kit/UnicodeString.h"
#include "sdk/ErrorCodes.h"

namespace {
constexpr const char* kQuestion = "Visit the Marigold website?";
} // namespace

ASErr MgdWebDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    const ai::UnicodeString question(kQuestion, kAIPlatformCharacterEncoding);
    sADMItem->SetTipStringW(sADMDialog->GetItem(fDialogRef, kMgdConfirmItem),
                            question.as_ASUnicode());
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdWebQuestionItem),
                       question.as_ASUnicode());
    return kNoErr;
}
