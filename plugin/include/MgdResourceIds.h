// Numbers of the bundle's resources and of the panel's items, as the plug-in asks the host
// for them. The resources themselves live in resources/resources.json.
#pragma once

#include <cstdint>

// Dialogs.
inline constexpr int32_t kMgdPanelDialogID = 17200;
inline constexpr int32_t kMgdSetNewDialogID = 18000;
inline constexpr int32_t kMgdSetEditDialogID = 18100;
inline constexpr int32_t kMgdSetRenameDialogID = 18200;
inline constexpr int32_t kMgdPrintPopupDialogID = 18300;
inline constexpr int32_t kMgdExportPopupDialogID = 18350;
inline constexpr int32_t kMgdPrintLayoutDialogID = 18400;
inline constexpr int32_t kMgdAboutDialogID = 19000;
inline constexpr int32_t kMgdWebDialogID = 19100;

// The panel menu and the panel window's two icons.
inline constexpr int32_t kMgdPanelMenuID = 17203;
inline constexpr int32_t kMgdPanelIconID = 17201;
inline constexpr int32_t kMgdPanelIconAltID = 17202;

// Items of the panel window.
inline constexpr int32_t kMgdNewButtonItem = 1;
inline constexpr int32_t kMgdExportButtonItem = 2;
inline constexpr int32_t kMgdRenameButtonItem = 3;
inline constexpr int32_t kMgdPrintButtonItem = 4;
inline constexpr int32_t kMgdUndoButtonItem = 5;
inline constexpr int32_t kMgdRedoButtonItem = 6;
inline constexpr int32_t kMgdDeleteButtonItem = 7;
inline constexpr int32_t kMgdHelpIconItem = 8;
inline constexpr int32_t kMgdHeadLogoItem = 9;
inline constexpr int32_t kMgdHeadPictureItem = 10;
inline constexpr int32_t kMgdSetListItem = 11;
inline constexpr int32_t kMgdBottomStripItem = 12;
inline constexpr int32_t kMgdFillerItem = 30000;
inline constexpr int32_t kMgdDragIndicatorItem = 30001;
inline constexpr int32_t kMgdFirstEyeItem = 20001;
inline constexpr int32_t kMgdFirstLayerIconItem = 25001;

// Items of the export and print popups: the picture of their rows.
inline constexpr int32_t kMgdPopupPictureItem = 1;

// The panel's geometry that the list model relies on.
inline constexpr int16_t kMgdListTop = 52;
inline constexpr int32_t kMgdEntryHeight = 20;
inline constexpr int16_t kMgdEyeColumnWidth = 17;
inline constexpr int32_t kMgdPanelMinWidth = 206;
inline constexpr int32_t kMgdPanelMinHeight = 196;

// Pictures.
inline constexpr int32_t kMgdNewButtonPictureID = 17101; // then its two state pictures
inline constexpr int32_t kMgdEyeOffPictureID = 17141;
inline constexpr int32_t kMgdEyeOnPictureID = 17142;
inline constexpr int32_t kMgdLayerIconCS3PictureID = 17143;
inline constexpr int32_t kMgdFillerCS3PictureID = 17144;
inline constexpr int32_t kMgdLayerIconPictureID = 17145;
inline constexpr int32_t kMgdFillerPictureID = 17146;
inline constexpr int32_t kMgdHeadCS3PictureID = 17153;
inline constexpr int32_t kMgdBottomStripCS3PictureID = 17154;
inline constexpr int32_t kMgdHeadPictureID = 17155;
inline constexpr int32_t kMgdBottomStripPictureID = 17156;

// Host version numbers, decided from the name of the host's preferences folder.
inline constexpr int32_t kMgdHostVersionCS3 = 13;
inline constexpr int32_t kMgdHostVersionCS4 = 14;
inline constexpr int32_t kMgdHostVersionCS5 = 15;
