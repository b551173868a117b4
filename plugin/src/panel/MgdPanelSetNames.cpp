// Names of sets: the default name proposed for a new set and the unique name every operation
// gives a set, so that no two sets of the list share a name.
#include "MgdPanel.h"

#include "MgdMessages.h"
#include "MgdPanelEntries.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <cstdio>

namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'Z';
constexpr int kLastNumber = 99;
constexpr int kLastUniqueSuffix = 999;
constexpr const char* kEmptyNameBase = "<set>";

bool NameTaken(ADMHierarchyListRef list, const ai::UnicodeString& name) {
    return sADMHierarchyList->FindEntryW(list, name.as_ASUnicode()) != nullptr;
}

} // namespace

// A_set to Z_set, then A1_set to Z1_set and so on to Z99_set. When all are taken the last
// one is proposed anyway; the unique name extends it once the dialog is confirmed.
void MgdPanel::SetNewSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    char name[16];
    for (int number = 0; number <= kLastNumber; ++number) {
        for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
            if (number == 0) {
                std::snprintf(name, sizeof name, "%c_set", letter);
            } else {
                std::snprintf(name, sizeof name, "%c%d_set", letter, number);
            }
            const ai::UnicodeString candidate(name);
            if (!NameTaken(list, candidate)) {
                panel->mSetName = candidate;
                return;
            }
        }
    }
    panel->mSetName = ai::UnicodeString(name);
}

// A base too long for its number is shortened, so that every candidate fits the 255 units
// every reader of a name sees; two sets never look alike.
ASErr MgdPanel::GetUniqueSetName(IADMHierarchyList list, const ai::UnicodeString& wanted,
                                 ai::UnicodeString* unique) {
    MgdPanel* panel = GetThisPointer(sADMHierarchyList->GetItem(list.GetRef()));
    const ai::UnicodeString base = wanted.empty() ? ai::UnicodeString(kEmptyNameBase) : wanted;
    const ai::UnicodeString first = MgdCutText(base, kMgdNameUnits);
    if (!NameTaken(list.GetRef(), first)) {
        *unique = first;
        return kNoErr;
    }
    for (int number = 2; number <= kLastUniqueSuffix; ++number) {
        char digits[8];
        std::snprintf(digits, sizeof digits, " %d", number);
        const ai::UnicodeString suffix(digits);
        ai::UnicodeString candidate = MgdCutText(base, kMgdNameUnits - suffix.length());
        candidate.append(suffix);
        if (!NameTaken(list.GetRef(), candidate)) {
            *unique = candidate;
            return kNoErr;
        }
    }
    MgdShowUserMessage(*panel, kMgdNoUniqueSetNameText);
    return kMgdRefused;
}
