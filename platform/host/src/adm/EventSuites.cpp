// ADM Notifier Suite and ADM Tracker Suite: what a notify or tracker procedure is told.
#include "adm/Suites.h"

#include <cstring>

namespace host::adm {

namespace {

// Returns false for an unresolved notifier or a null type. Otherwise the types are compared by
// string content.
ASBoolean IsNotifierType(ADMNotifierRef notifier, const char* type) {
    static constexpr const char* kOperation = "ADM Notifier Suite IsNotifierType";
    Notifier* n = object<Notifier>(notifier, kOperation);
    return n && present(type, kOperation, "notifier type") && n->type == type;
}

// A notifier that names no item keeps 0 and gives null.
ADMItemRef GetItem(ADMNotifierRef notifier) {
    Notifier* n = object<Notifier>(notifier, "ADM Notifier Suite GetItem");
    if (!n || n->item == 0)
        return nullptr;
    // The stored integer is turned back into a handle and resolved again, so an item destroyed
    // since then gives null.
    Item* item = n->desktop.find<Item>(reinterpret_cast<void*>(n->item));
    return item ? item->ref() : nullptr;
}

int32_t GetAction(ADMTrackerRef tracker) {
    Tracker* t = object<Tracker>(tracker, "ADM Tracker Suite GetAction");
    return t ? t->action : 0;
}

void GetPoint(ADMTrackerRef tracker, ADMPoint* point) {
    static constexpr const char* kOperation = "ADM Tracker Suite GetPoint";
    Tracker* t = object<Tracker>(tracker, kOperation);
    if (t && present(point, kOperation, "point"))
        *point = t->point;
}

// Returns true when any bit of modifier is set, so a mask of several modifiers asks whether at
// least one is down.
ASBoolean TestModifier(ADMTrackerRef tracker, int32_t modifier) {
    Tracker* t = object<Tracker>(tracker, "ADM Tracker Suite TestModifier");
    return t && (t->modifiers & modifier) != 0;
}

void Abort(ADMTrackerRef tracker) {
    if (Tracker* t = object<Tracker>(tracker, "ADM Tracker Suite Abort"))
        t->desktop.abort(*t);
}

} // namespace

// Both tables fill their suite fields by position, so their order must match each struct's field
// order.
const ADMNotifierSuite& notifierSuite() {
    static const ADMNotifierSuite suite{IsNotifierType, GetItem};
    return suite;
}

const ADMTrackerSuite& trackerSuite() {
    static const ADMTrackerSuite suite{GetAction, GetPoint, TestModifier, Abort};
    return suite;
}

} // namespace host::adm
