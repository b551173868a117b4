// By-value wrappers of dialog-manager references, as the dialog base's procedures and the
// plug-in's signatures pass them. Each holds one reference (possibly null), is made from it
// implicitly and converts back to it. The few operations they forward go through the ADM suites
// and throw ai::Error('CANT') when the suite is not acquired.
#pragma once

#include "sdk/ADMSuites.h"

class IADMItem {
public:
    IADMItem(ADMItemRef item = nullptr) : fItem(item) {}
    ADMItemRef GetRef() const { return fItem; }
    operator ADMItemRef() const { return fItem; }

    int32_t GetID() const;
    ADMDialogRef GetDialog() const;
    void* GetUserData() const;
    void SetUserData(void* userData) const;

private:
    ADMItemRef fItem;
};

class IADMHierarchyList {
public:
    IADMHierarchyList(ADMHierarchyListRef list = nullptr) : fList(list) {}
    ADMHierarchyListRef GetRef() const { return fList; }
    operator ADMHierarchyListRef() const { return fList; }

    int32_t NumberOfEntries() const;
    ADMListEntryRef IndexEntry(int32_t index) const;

private:
    ADMHierarchyListRef fList;
};

class IADMDrawer {
public:
    IADMDrawer(ADMDrawerRef drawer = nullptr) : fDrawer(drawer) {}
    ADMDrawerRef GetRef() const { return fDrawer; }
    operator ADMDrawerRef() const { return fDrawer; }

    ADMDialogRef GetDialog() const;

private:
    ADMDrawerRef fDrawer;
};

class IADMNotifier {
public:
    IADMNotifier(ADMNotifierRef notifier = nullptr) : fNotifier(notifier) {}
    ADMNotifierRef GetRef() const { return fNotifier; }
    operator ADMNotifierRef() const { return fNotifier; }

    bool IsNotifierType(const char* type) const;
    ADMItemRef GetItem() const;

private:
    ADMNotifierRef fNotifier;
};

class IADMTracker {
public:
    IADMTracker(ADMTrackerRef tracker = nullptr) : fTracker(tracker) {}
    ADMTrackerRef GetRef() const { return fTracker; }
    operator ADMTrackerRef() const { return fTracker; }

    int32_t GetAction() const;
    ADMPoint GetPoint() const;
    bool TestModifier(int32_t modifier) const;
    void Abort() const;

private:
    ADMTrackerRef fTracker;
};
