/*
 * Holds the suite globals. A Suites object acquires them through the basic suite in table order
 * and, when destroyed, releases them in reverse. fAcquired counts the table entries the destructor
 * must release, and fError keeps the first failure, after which acquisition stops. Each global is
 * nulled before its suite is released.
 */
#include "kit/Suites.h"

#include "sdk/SuiteNames.h"

#include <type_traits>

// Not in the table: the entry point sets it from each message it receives, and Suites needs it
// before acquiring anything.
const SPBasicSuite* sSPBasic = nullptr;

const SPAccessSuite* sSPAccess = nullptr;
const SPPluginsSuite* sSPPlugins = nullptr;
const AIContextSuite* sAIContext = nullptr;
const AINotifierSuite* sAINotifier = nullptr;
const AIMenuSuite* sAIMenu = nullptr;
const AIDocumentListSuite* sAIDocumentList = nullptr;
const AIDocumentSuite* sAIDocument = nullptr;
const AIDictionarySuite* sAIDictionary = nullptr;
const AILayerSuite* sAILayer = nullptr;
const AIArtSuite* sAIArt = nullptr;
const AIPlacedSuite* sAIPlaced = nullptr;
const AIRasterSuite* sAIRaster = nullptr;
const AIActionManagerSuite* sAIActionManager = nullptr;
const AIUserSuite* sAIUser = nullptr;
const AIFoldersSuite* sAIFolders = nullptr;
const AIPreferenceSuite* sAIPreference = nullptr;
const AIFileFormatSuite* sAIFileFormat = nullptr;
const AIUndoSuite* sAIUndo = nullptr;
const AIUnicodeStringSuite* sAIUnicodeString = nullptr;
const AIFilePathSuite* sAIFilePath = nullptr;
const ADMBasicSuite* sADMBasic = nullptr;
const ADMDialogSuite* sADMDialog = nullptr;
const ADMItemSuite* sADMItem = nullptr;
const ADMListSuite* sADMList = nullptr;
const ADMEntrySuite* sADMEntry = nullptr;
const ADMHierarchyListSuite* sADMHierarchyList = nullptr;
const ADMListEntrySuite* sADMListEntry = nullptr;
const ADMNotifierSuite* sADMNotifier = nullptr;
const ADMTrackerSuite* sADMTracker = nullptr;
const ADMIconSuite* sADMIcon = nullptr;
const ADMDrawerSuite* sADMDrawer = nullptr;

namespace {

struct SuiteSlot {
    sdk::SuiteId id;
    void (*assign)(const void* table); // sets the suite's global (null to forget it)
};

// One instance per global lets every table entry hold a setter of the same type; the cast turns
// the untyped table into that global's suite pointer type.
template <auto& Global> void assign(const void* table) {
    Global = static_cast<std::remove_reference_t<decltype(Global)>>(table);
}

// The acquisition order; release runs it backwards.
const SuiteSlot kSuites[] = {
    {sdk::kSPAccessSuite, assign<sSPAccess>},
    {sdk::kSPPluginsSuite, assign<sSPPlugins>},
    {sdk::kAIContextSuite, assign<sAIContext>},
    {sdk::kAINotifierSuite, assign<sAINotifier>},
    {sdk::kAIMenuSuite, assign<sAIMenu>},
    {sdk::kAIDocumentListSuite, assign<sAIDocumentList>},
    {sdk::kAIDocumentSuite, assign<sAIDocument>},
    {sdk::kAIDictionarySuite, assign<sAIDictionary>},
    {sdk::kAILayerSuite, assign<sAILayer>},
    {sdk::kAIArtSuite, assign<sAIArt>},
    {sdk::kAIPlacedSuite, assign<sAIPlaced>},
    {sdk::kAIRasterSuite, assign<sAIRaster>},
    {sdk::kAIActionManagerSuite, assign<sAIActionManager>},
    {sdk::kAIUserSuite, assign<sAIUser>},
    {sdk::kAIFoldersSuite, assign<sAIFolders>},
    {sdk::kAIPreferenceSuite, assign<sAIPreference>},
    {sdk::kAIFileFormatSuite, assign<sAIFileFormat>},
    {sdk::kAIUndoSuite, assign<sAIUndo>},
    {sdk::kAIUnicodeStringSuite, assign<sAIUnicodeString>},
    {sdk::kAIFilePathSuite, assign<sAIFilePath>},
    {sdk::kADMBasicSuite, assign<sADMBasic>},
    {sdk::kADMDialogSuite, assign<sADMDialog>},
    {sdk::kADMItemSuite, assign<sADMItem>},
    {sdk::kADMListSuite, assign<sADMList>},
    {sdk::kADMEntrySuite, assign<sADMEntry>},
    {sdk::kADMHierarchyListSuite, assign<sADMHierarchyList>},
    {sdk::kADMListEntrySuite, assign<sADMListEntry>},
    {sdk::kADMNotifierSuite, assign<sADMNotifier>},
    {sdk::kADMTrackerSuite, assign<sADMTracker>},
    {sdk::kADMIconSuite, assign<sADMIcon>},
    {sdk::kADMDrawerSuite, assign<sADMDrawer>},
};

// Derived from the table, so adding an entry needs no other change here.
constexpr int kSuiteCount = static_cast<int>(sizeof(kSuites) / sizeof(kSuites[0]));

} // namespace

Suites::Suites() {
    if (sSPBasic == nullptr) {
        fError = kCantHappenErr;
        return;
    }
    // If the fifth entry's acquisition fails, fAcquired stays 4 and the destructor releases
    // entries 3 down to 0; the failed entry is never released.
    for (; fAcquired < kSuiteCount; ++fAcquired) {
        const SuiteSlot& suite = kSuites[fAcquired];
        const void* table = nullptr;
        fError = sSPBasic->AcquireSuite(suite.id.name, suite.id.version, &table);
        if (fError == kNoErr && table == nullptr) {
            fError = kCantHappenErr; // an acquisition that hands out nothing still counts
            ++fAcquired;
        }
        if (fError != kNoErr) {
            return;
        }
        suite.assign(table);
    }
}

Suites::~Suites() {
    while (fAcquired > 0) {
        // Predecrementing walks the acquired entries backward; each global is nulled before its
        // release, and without sSPBasic the globals are still cleared but nothing is released.
        const SuiteSlot& suite = kSuites[--fAcquired];
        suite.assign(nullptr);
        if (sSPBasic != nullptr) {
            sSPBasic->ReleaseSuite(suite.id.name, suite.id.version);
        }
    }
}
