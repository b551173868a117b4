// The export and the print popup are one family: this is everything that tells them apart,
// besides the panel button, the panel field and the glue that the button trackers pair with
// each of them.
#pragma once

#include "MgdResourceIds.h"

#include <cstdint>

inline constexpr int32_t kMgdPopupMostRows = 4;

// The rows lie one under the other in item 1, the popup's picture: row r spans 7 + 19 (r - 1)
// to 7 + 19 r in the item's own coordinates, both ends included, across its full width.
inline constexpr int16_t kMgdPopupFirstRowTop = 7;
inline constexpr int16_t kMgdPopupRowHeight = 19;

// Columns of the picture table: host version 13 or less, and above 13.
inline constexpr int32_t kMgdPopupCS3Column = 0;
inline constexpr int32_t kMgdPopupCS4Column = 1;

struct MgdPopupKind {
    const char* name;
    int32_t resourceID;
    // How wide the popup is taken to be when it is placed beside its button.
    int16_t width;
    int32_t rowCount;
    // Restricted (no selected set holds a layer), only the all-sets rows from this one down may
    // be chosen.
    int32_t firstAllSetsRow;
    // Item 1's picture by mode (0 normal, 1 restricted), by the row under the pointer (0 none)
    // and by host version column.
    int32_t pictures[2][kMgdPopupMostRows + 1][2];
};

// Pictures, each a pair {CS3, CS4 and CS5}: normal, then restricted; within each, no row,
// then row 1 down.
inline constexpr MgdPopupKind kMgdExportPopupKind{
    .name = "Export submenu",
    .resourceID = kMgdExportPopupDialogID,
    .width = 413,
    .rowCount = 4,
    .firstAllSetsRow = 3,
    .pictures = {{{17180, 17180}, {17181, 17191}, {17182, 17192}, {17183, 17193}, {17184, 17194}},
                 {{17185, 17185}, {17185, 17185}, {17185, 17185}, {17186, 17196}, {17187, 17197}}},
};

inline constexpr MgdPopupKind kMgdPrintPopupKind{
    .name = "Print submenu",
    .resourceID = kMgdPrintPopupDialogID,
    .width = 223,
    .rowCount = 2,
    .firstAllSetsRow = 2,
    .pictures = {{{17160, 17160}, {17161, 17170}, {17162, 17171}},
                 {{17163, 17163}, {17163, 17163}, {17164, 17172}}},
};
