// What the three set dialogs share: the confirming button, the list of the document's layers,
// the chosen-layers array the confirming button makes, and the name field read back. The
// Print settings dialog shares the confirming button and the lookup of its object.
#pragma once

#include "kit/UnicodeString.h"
#include "sdk/ADMSuites.h"
#include "sdk/Types.h"

#include <cstdint>
#include <functional>

inline constexpr int32_t kMgdConfirmItem = 1;
inline constexpr int32_t kMgdSetLayerListItem = 4;
inline constexpr int32_t kMgdSetNameItem = 6;
inline constexpr int32_t kMgdRenameNameItem = 4;

// Item 1 carries the dialog object, the dialog's name as its tool tip and the procedure.
void MgdSetUpConfirmButton(ADMDialogRef dialog, void* object, const char* toolTip,
                           ADMItemNotifyProc proc);

// The dialog object kept by item 1 of the dialog that holds `item`; throws ai::Error 'CANT'
// when there is none.
void* MgdDialogObjectOf(ADMItemRef item);

// Lists the document's layers, first to last, in item 4: each entry shows the layer's title,
// carries the layer and is selected when `chosen` says so. A document without layers leaves
// the list empty. Answers the host's error of a title, a `chosen` test or a step to the next
// layer; the entries made so far stay.
using MgdLayerChoice = std::function<ASErr(AILayerHandle layer, bool* chosen)>;
ASErr MgdListDocumentLayers(ADMDialogRef dialog, const MgdLayerChoice& chosen);

// A new null-terminated array of the layers of item 4's selected entries, in list order; null
// when the host's allocator refuses.
AILayerHandle* MgdSelectedLayers(ADMDialogRef dialog);

// The name field's text, at most 255 units. A longer text is cut, and the user is told that
// it will not be used; the message shown goes to `message`.
ai::UnicodeString MgdReadSetName(ADMDialogRef dialog, int32_t itemID, ai::UnicodeString* message);
