// The host suites the plug-in reaches, one global pointer each, named with an `s` prefix.
// Every pointer is null until start-up acquires it and null again once shut-down releases it.
#pragma once

#include "kit/HostMemory.h"
#include "sdk/ADMSuites.h"
#include "sdk/AIApplicationSuites.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SPBasic.h"
#include "sdk/SPSuites.h"

// Kept by PluginMain from every message.
extern const SPBasicSuite* sSPBasic;

extern const SPAccessSuite* sSPAccess;
extern const SPPluginsSuite* sSPPlugins;
extern const AIContextSuite* sAIContext;
extern const AINotifierSuite* sAINotifier;
extern const AIMenuSuite* sAIMenu;
extern const AIDocumentListSuite* sAIDocumentList;
extern const AIDocumentSuite* sAIDocument;
extern const AIDictionarySuite* sAIDictionary;
extern const AILayerSuite* sAILayer;
extern const AIArtSuite* sAIArt;
extern const AIPlacedSuite* sAIPlaced;
extern const AIRasterSuite* sAIRaster;
extern const AIActionManagerSuite* sAIActionManager;
extern const AIUserSuite* sAIUser;
extern const AIFoldersSuite* sAIFolders;
extern const AIPreferenceSuite* sAIPreference;
extern const AIFileFormatSuite* sAIFileFormat;
extern const AIUndoSuite* sAIUndo;
extern const AIUnicodeStringSuite* sAIUnicodeString;
extern const AIFilePathSuite* sAIFilePath;
extern const ADMBasicSuite* sADMBasic;
extern const ADMDialogSuite* sADMDialog;
extern const ADMItemSuite* sADMItem;
extern const ADMListSuite* sADMList;
extern const ADMEntrySuite* sADMEntry;
extern const ADMHierarchyListSuite* sADMHierarchyList;
extern const ADMListEntrySuite* sADMListEntry;
extern const ADMNotifierSuite* sADMNotifier;
extern const ADMTrackerSuite* sADMTracker;
extern const ADMIconSuite* sADMIcon;
extern const ADMDrawerSuite* sADMDrawer;

// Acquires every suite above, in the order listed, through sSPBasic. The first suite the host
// refuses stops the acquisition: Error() then answers the host's code and the suites after it
// stay null. Destruction releases exactly the suites that were acquired (last first) and sets
// their pointers back to null, so acquisitions and releases always balance.
class Suites : public ai::HostAllocated {
public:
    Suites();
    ~Suites();
    Suites(const Suites&) = delete;
    Suites& operator=(const Suites&) = delete;

    // 0 when every suite was acquired, else the code of the first refusal.
    ASErr Error() const { return fError; }

private:
    int fAcquired = 0;
    ASErr fError = 0;
};
