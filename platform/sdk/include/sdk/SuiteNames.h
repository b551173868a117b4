// Names and versions of every suite the host offers, acquired through
// SPBasicSuite.AcquireSuite. A suite asked for at another version is refused with 'NFND'.
// The macros are the one spelling of each name and version, for C and C++ alike; C++ code also
// has them paired as the constants of namespace sdk.
#pragma once

#include <stdint.h>

// The plug-in management suites of SPSuites.h. Each name is the exact text given to
// SPBasicSuite.AcquireSuite, and each version must equal the host's: a suite asked for at any
// other number, higher or lower, is refused with 'NFND' and the host logs the versions it has.
#define kSPAccessSuiteName "SP Access Suite"
#define kSPAccessSuiteVersion 3
#define kSPPluginsSuiteName "SP Plug-ins Suite"
#define kSPPluginsSuiteVersion 4
// The kit acquires the context suite at start-up, as the host expects of every plug-in; its type
// stays incomplete, so a plug-in only keeps the pointer it is handed.
#define kAIContextSuiteName "AI Context Suite"
// The version is compared for equality, so 1004 is the one value this host answers, not a minimum.
#define kAIContextSuiteVersion 1004

// The AI suites: their operations answer an ASErr, 0 on success, and write their out-parameters
// only on success.
#define kAINotifierSuiteName "AI Notifier Suite"
#define kAINotifierSuiteVersion 1002
#define kAIMenuSuiteName "AI Menu Suite"
#define kAIMenuSuiteVersion 1008
#define kAIDocumentListSuiteName "AI Document List Suite"
#define kAIDocumentListSuiteVersion 1005
#define kAIDocumentSuiteName "AI Document Suite"
#define kAIDocumentSuiteVersion 1010
#define kAIDictionarySuiteName "AI Dictionary Suite"
#define kAIDictionarySuiteVersion 1006
#define kAILayerSuiteName "AI Layer Suite"
#define kAILayerSuiteVersion 1011
#define kAIArtSuiteName "AI Art Suite"
#define kAIArtSuiteVersion 1013
#define kAIPlacedSuiteName "AI Placed Suite"
#define kAIPlacedSuiteVersion 1006
#define kAIRasterSuiteName "AI Raster Suite"
#define kAIRasterSuiteVersion 1008
#define kAIActionManagerSuiteName "AI Action Manager Suite"
#define kAIActionManagerSuiteVersion 1003
#define kAIUserSuiteName "AI User Suite"
#define kAIUserSuiteVersion 1008
#define kAIFoldersSuiteName "AI Folders Suite"
#define kAIFoldersSuiteVersion 1003
#define kAIPreferenceSuiteName "AI Preference Suite"
#define kAIPreferenceSuiteVersion 1004
#define kAIFileFormatSuiteName "AI File Format Suite"
#define kAIFileFormatSuiteVersion 1010
#define kAIUndoSuiteName "AI Undo Suite"
#define kAIUndoSuiteVersion 1004
#define kAIUnicodeStringSuiteName "AI Unicode String Suite"
#define kAIUnicodeStringSuiteVersion 1006
#define kAIFilePathSuiteName "AI File Path Suite"
#define kAIFilePathSuiteVersion 1002

// The ADM suites, for dialogs, items, lists and the procedures a plug-in installs on them. Most of
// their operations answer a value instead of an ASErr, with NULL, 0 or false on failure.
#define kADMBasicSuiteName "ADM Basic Suite"
#define kADMBasicSuiteVersion 10
#define kADMDialogSuiteName "ADM Dialog Suite"
#define kADMDialogSuiteVersion 10
#define kADMItemSuiteName "ADM Item Suite"
#define kADMItemSuiteVersion 9
#define kADMListSuiteName "ADM List Suite"
#define kADMListSuiteVersion 4
#define kADMEntrySuiteName "ADM Entry Suite"
#define kADMEntrySuiteVersion 6
#define kADMHierarchyListSuiteName "ADM Hierarchy List Suite"
#define kADMHierarchyListSuiteVersion 5
#define kADMListEntrySuiteName "ADM List Entry Suite"
#define kADMListEntrySuiteVersion 4
#define kADMNotifierSuiteName "ADM Notifier Suite"
#define kADMNotifierSuiteVersion 2
#define kADMTrackerSuiteName "ADM Tracker Suite"
#define kADMTrackerSuiteVersion 2
#define kADMIconSuiteName "ADM Icon Suite"
#define kADMIconSuiteVersion 2
#define kADMDrawerSuiteName "ADM Drawer Suite"
#define kADMDrawerSuiteVersion 6

#ifdef __cplusplus
namespace sdk {
// A suite's name and version together, the two arguments AcquireSuite and ReleaseSuite take; a
// release must name the same pair as the acquisition it balances, or it answers 'PARM' when none
// of that pair is held.
struct SuiteId {
    // Points at a string literal from the macros above, so it lives for the whole program.
    const char* name;
    // int32_t, the type of AcquireSuite's version parameter, so a constant passes without
    // conversion.
    int32_t version;
};

// Each constant is built from the macros rather than repeating their texts, so the C and C++
// spellings cannot drift apart: changing a macro changes both.
inline constexpr SuiteId kSPAccessSuite{kSPAccessSuiteName, kSPAccessSuiteVersion};
inline constexpr SuiteId kSPPluginsSuite{kSPPluginsSuiteName, kSPPluginsSuiteVersion};
inline constexpr SuiteId kAIContextSuite{kAIContextSuiteName, kAIContextSuiteVersion};

inline constexpr SuiteId kAINotifierSuite{kAINotifierSuiteName, kAINotifierSuiteVersion};
inline constexpr SuiteId kAIMenuSuite{kAIMenuSuiteName, kAIMenuSuiteVersion};
inline constexpr SuiteId kAIDocumentListSuite{kAIDocumentListSuiteName,
                                              kAIDocumentListSuiteVersion};
inline constexpr SuiteId kAIDocumentSuite{kAIDocumentSuiteName, kAIDocumentSuiteVersion};
inline constexpr SuiteId kAIDictionarySuite{kAIDictionarySuiteName, kAIDictionarySuiteVersion};
inline constexpr SuiteId kAILayerSuite{kAILayerSuiteName, kAILayerSuiteVersion};
inline constexpr SuiteId kAIArtSuite{kAIArtSuiteName, kAIArtSuiteVersion};
inline constexpr SuiteId kAIPlacedSuite{kAIPlacedSuiteName, kAIPlacedSuiteVersion};
inline constexpr SuiteId kAIRasterSuite{kAIRasterSuiteName, kAIRasterSuiteVersion};
inline constexpr SuiteId kAIActionManagerSuite{kAIActionManagerSuiteName,
                                               kAIActionManagerSuiteVersion};
inline constexpr SuiteId kAIUserSuite{kAIUserSuiteName, kAIUserSuiteVersion};
inline constexpr SuiteId kAIFoldersSuite{kAIFoldersSuiteName, kAIFoldersSuiteVersion};
inline constexpr SuiteId kAIPreferenceSuite{kAIPreferenceSuiteName, kAIPreferenceSuiteVersion};
inline constexpr SuiteId kAIFileFormatSuite{kAIFileFormatSuiteName, kAIFileFormatSuiteVersion};
inline constexpr SuiteId kAIUndoSuite{kAIUndoSuiteName, kAIUndoSuiteVersion};
inline constexpr SuiteId kAIUnicodeStringSuite{kAIUnicodeStringSuiteName,
                                               kAIUnicodeStringSuiteVersion};
inline constexpr SuiteId kAIFilePathSuite{kAIFilePathSuiteName, kAIFilePathSuiteVersion};

// Paired in the same way as the AI suites; the ADM versions are small numbers while the AI ones
// run above 1000, and both are compared exactly.
inline constexpr SuiteId kADMBasicSuite{kADMBasicSuiteName, kADMBasicSuiteVersion};
inline constexpr SuiteId kADMDialogSuite{kADMDialogSuiteName, kADMDialogSuiteVersion};
inline constexpr SuiteId kADMItemSuite{kADMItemSuiteName, kADMItemSuiteVersion};
inline constexpr SuiteId kADMListSuite{kADMListSuiteName, kADMListSuiteVersion};
inline constexpr SuiteId kADMEntrySuite{kADMEntrySuiteName, kADMEntrySuiteVersion};
inline constexpr SuiteId kADMHierarchyListSuite{kADMHierarchyListSuiteName,
                                                kADMHierarchyListSuiteVersion};
inline constexpr SuiteId kADMListEntrySuite{kADMListEntrySuiteName, kADMListEntrySuiteVersion};
inline constexpr SuiteId kADMNotifierSuite{kADMNotifierSuiteName, kADMNotifierSuiteVersion};
inline constexpr SuiteId kADMTrackerSuite{kADMTrackerSuiteName, kADMTrackerSuiteVersion};
inline constexpr SuiteId kADMIconSuite{kADMIconSuiteName, kADMIconSuiteVersion};
inline constexpr SuiteId kADMDrawerSuite{kADMDrawerSuiteName, kADMDrawerSuiteVersion};
} // namespace sdk
#endif
