// Names and versions of every suite the host offers. A suite asked for at another
// version is refused.
#pragma once

#include <stdint.h>

namespace sdk {
struct SuiteId {
    const char* name;
    int32_t version;
};

inline constexpr SuiteId kSPAccessSuite{"SP Access Suite", 3};
inline constexpr SuiteId kSPPluginsSuite{"SP Plug-ins Suite", 4};
inline constexpr SuiteId kAIContextSuite{"AI Context Suite", 1004};
inline constexpr SuiteId kAINotifierSuite{"AI Notifier Suite", 1002};
inline constexpr SuiteId kAIMenuSuite{"AI Menu Suite", 1008};
inline constexpr SuiteId kAIDocumentListSuite{"AI Document List Suite", 1005};
inline constexpr SuiteId kAIDocumentSuite{"AI Document Suite", 1010};
inline constexpr SuiteId kAIDictionarySuite{"AI Dictionary Suite", 1006};
inline constexpr SuiteId kAILayerSuite{"AI Layer Suite", 1011};
inline constexpr SuiteId kAIArtSuite{"AI Art Suite", 1013};
inline constexpr SuiteId kAIPlacedSuite{"AI Placed Suite", 1006};
inline constexpr SuiteId kAIRasterSuite{"AI Raster Suite", 1008};
inline constexpr SuiteId kAIActionManagerSuite{"AI Action Manager Suite", 1003};
inline constexpr SuiteId kAIUserSuite{"AI User Suite", 1008};
inline constexpr SuiteId kAIFoldersSuite{"AI Folders Suite", 1003};
inline constexpr SuiteId kAIPreferenceSuite{"AI Preference Suite", 1004};
inline constexpr SuiteId kAIFileFormatSuite{"AI File Format Suite", 1010};
inline constexpr SuiteId kAIUndoSuite{"AI Undo Suite", 1004};
inline constexpr SuiteId kAIUnicodeStringSuite{"AI Unicode String Suite", 1006};
inline constexpr SuiteId kAIFilePathSuite{"AI File Path Suite", 1002};
inline constexpr SuiteId kADMBasicSuite{"ADM Basic Suite", 10};
inline constexpr SuiteId kADMDialogSuite{"ADM Dialog Suite", 10};
inline constexpr SuiteId kADMItemSuite{"ADM Item Suite", 9};
inline constexpr SuiteId kADMListSuite{"ADM List Suite", 4};
inline constexpr SuiteId kADMEntrySuite{"ADM Entry Suite", 6};
inline constexpr SuiteId kADMHierarchyListSuite{"ADM Hierarchy List Suite", 5};
inline constexpr SuiteId kADMListEntrySuite{"ADM List Entry Suite", 4};
inline constexpr SuiteId kADMNotifierSuite{"ADM Notifier Suite", 2};
inline constexpr SuiteId kADMTrackerSuite{"ADM Tracker Suite", 2};
inline constexpr SuiteId kADMIconSuite{"ADM Icon Suite", 2};
inline constexpr SuiteId kADMDrawerSuite{"ADM Drawer Suite", 6};
} // namespace sdk
