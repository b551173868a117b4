// Command numbers: the entry IDs of the panel menu, shared by the popups, export, print and
// the command stored in an export copy. 6 and 11 are the menu's separators.
#pragma once

enum MgdCommandMenuId {
    kMenuSetNew = 1,
    kMenuSetEdit = 2,
    kMenuSetDuplicate = 3,
    kMenuSetDelete = 4,
    kMenuSetRename = 5,
    kMenuExportSelectedSets = 7,
    kMenuExportSelectedSetsLinks = 8,
    kMenuExportEachSet = 9,
    kMenuExportEachSetLinks = 10,
    kMenuPrintSelectedSets = 12,
    kMenuPrintAllSets = 13
};
