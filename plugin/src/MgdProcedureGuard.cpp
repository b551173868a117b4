/*
 * Decides whether a panel control's notification should go on to act. MgdUserChangedWithDocument
 * always runs the item's default notification first. It then answers true only for a user change,
 * and only while MgdAnyDocumentOpen counts more than zero documents.
 */
#include "MgdProcedureGuard.h"

#include "kit/Suites.h"

bool MgdAnyDocumentOpen() {
    int32_t documents = 0;
    sAIDocumentList->Count(&documents);
    return documents > 0;
}

bool MgdUserChangedWithDocument(ADMItemRef item, ADMNotifierRef notifier) {
    sADMItem->DefaultNotify(item, notifier);
    return sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier) && MgdAnyDocumentOpen();
}
