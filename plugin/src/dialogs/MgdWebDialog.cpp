#include "MgdWebDialog.h"

#include "kit/Suites.h"
#include "kit/UnicodeString.h"
#include "sdk/ErrorCodes.h"

namespace {
constexpr int32_t kConfirmItem = 1;
constexpr int32_t kQuestionItem = 3;
constexpr const char* kQuestion = "Visit the Marigold website?";
} // namespace

ASErr MgdWebDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    const ai::UnicodeString question(kQuestion, kAIPlatformCharacterEncoding);
    sADMItem->SetTipStringW(sADMDialog->GetItem(fDialogRef, kConfirmItem), question.as_ASUnicode());
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kQuestionItem), question.as_ASUnicode());
    return kNoErr;
}
