/*
 * Thin wrappers that pass each ADM object's reference to the matching function of the kit's suite
 * globals. Every call goes through need, so a wrapper used before the suites are acquired, or
 * after they are released, throws ai::Error(kCantHappenErr) rather than calling through a null
 * suite.
 */
#include "kit/ADMWrappers.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

// Returns the suite by reference once it is known to be non-null; being a template, the one check
// serves every suite type.
template <typename Suite> const Suite& need(const Suite* suite) {
    if (suite == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    return *suite;
}

} // namespace

int32_t IADMItem::GetID() const {
    return need(sADMItem).GetID(fItem);
}

ADMDialogRef IADMItem::GetDialog() const {
    return need(sADMItem).GetDialog(fItem);
}

void* IADMItem::GetUserData() const {
    return need(sADMItem).GetUserData(fItem);
}

void IADMItem::SetUserData(void* userData) const {
    need(sADMItem).SetUserData(fItem, userData);
}

int32_t IADMHierarchyList::NumberOfEntries() const {
    return need(sADMHierarchyList).NumberOfEntries(fList);
}

ADMListEntryRef IADMHierarchyList::IndexEntry(int32_t index) const {
    return need(sADMHierarchyList).IndexEntry(fList, index);
}

ADMDialogRef IADMDrawer::GetDialog() const {
    return need(sADMDrawer).GetDialog(fDrawer);
}

bool IADMNotifier::IsNotifierType(const char* type) const {
    return need(sADMNotifier).IsNotifierType(fNotifier, type) != 0;
}

ADMItemRef IADMNotifier::GetItem() const {
    return need(sADMNotifier).GetItem(fNotifier);
}

int32_t IADMTracker::GetAction() const {
    return need(sADMTracker).GetAction(fTracker);
}

ADMPoint IADMTracker::GetPoint() const {
    // Starts at (0, 0) so the caller gets a defined point even if the suite leaves it unwritten.
    ADMPoint point{0, 0};
    need(sADMTracker).GetPoint(fTracker, &point);
    return point;
}

bool IADMTracker::TestModifier(int32_t modifier) const {
    return need(sADMTracker).TestModifier(fTracker, modifier) != 0;
}

void IADMTracker::Abort() const {
    need(sADMTracker).Abort(fTracker);
}
