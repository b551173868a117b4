// Basic types and opaque handles shared by the host and its plug-ins, and the rules every suite
// of the host interface keeps unless an operation says otherwise.
//
// Calls. The host runs on one thread and calls a plug-in only through PluginMain and through
// the procedures the plug-in installs (dialog, item and list procedures). A plug-in starts no
// thread and calls the suites only from inside such a call. Some operations call the plug-in
// back before they return; each says so. A "plug-in call" below is one such call by the host;
// the outermost plug-in call is the one not made from inside another.
//
// Results. Operations of the AI and SP suites answer an ASErr: 0 on success, else a code of
// ErrorCodes.h. Out-parameters are written only on success: after a failure they hold what the
// caller put there. Most ADM operations answer a value instead; a failure there gets the neutral
// answer (NULL, 0 or false) and writes nothing.
//
// Handles. Every handle is opaque and owned by the host; the plug-in never frees one except through
// the operation named for it. The host checks each handle it is given: an unknown, stale or NULL
// handle, or a NULL pointer where the operation needs one, is answered with 'PARM' (ADM: the
// neutral answer) without touching freed memory, and every unknown or stale handle is logged under
// the operation's name. A handle is never reused within a run of the host: a new object never gets
// the handle of one that is gone.
//
// Texts. ASUnicode texts are 0-terminated UTF-16; char texts are 0-terminated UTF-8 unless an
// operation names another encoding. Texts and buffers passed in are read or copied before the
// call returns, so the caller keeps them. Texts handed out are host-owned and are never freed by
// the plug-in; each operation says how long its text stays valid.
//
// Geometry. Rectangles are {top, left, bottom, right} and points {v, h}, in points, v growing
// downwards. They are local to the item or dialog named unless an operation says screen.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ASErr;
typedef uint8_t ASBoolean;  // 0 is false; the host reads any other value as true
typedef uint16_t ASUnicode; // one UTF-16 code unit

typedef struct ADMRect {
    int16_t top, left, bottom, right;
} ADMRect;
typedef struct ADMPoint {
    int16_t v, h;
} ADMPoint;

// How long each handle stays valid.
typedef struct SPPlugin* SPPluginRef; // a loaded plug-in: for the host's whole run

typedef struct _t_AIDocument* AIDocumentHandle;       // while the document is open
typedef struct _t_AILayerOpaque* AILayerHandle;       // while the layer is in an open document
typedef struct _t_AIArtOpaque* AIArtHandle;           // while the art is in an open document
typedef struct _t_AIDictionary* AIDictionaryRef;      // until released
typedef struct _t_AIDictKey* AIDictKey;               // for the run
typedef struct _t_AIMenuItemOpaque* AIMenuItemHandle; // for the run
typedef struct _t_AIMenuGroup* AIMenuGroup;           // for the run
typedef struct _t_AINotifierOpaque* AINotifierHandle; // until the plug-in is unloaded
typedef struct _t_AIActionParamValue* AIActionParamValueRef; // until deleted
typedef struct _t_AIFileFormat* AIFileFormatHandle;          // for the run

typedef struct _Opaque_ADMDialog* ADMDialogRef; // until the dialog is destroyed
typedef struct _Opaque_ADMItem* ADMItemRef;     // until the item or its dialog is destroyed
typedef struct _Opaque_ADMList* ADMListRef;     // while its item exists
typedef struct _Opaque_ADMEntry* ADMEntryRef;   // while its list holds it
typedef struct _Opaque_ADMHierarchyList* ADMHierarchyListRef; // until it or its item is destroyed
typedef struct _Opaque_ADMListEntry* ADMListEntryRef; // until removed, or its list is destroyed
typedef struct _Opaque_ADMNotifier* ADMNotifierRef;   // during the procedure call it is passed to
typedef struct _Opaque_ADMTracker* ADMTrackerRef;     // during the procedure call it is passed to
typedef struct _Opaque_ADMDrawer* ADMDrawerRef;       // during the procedure call it is passed to
typedef struct _Opaque_ADMIcon* ADMIconRef;           // until destroyed

#ifdef __cplusplus
}
#endif
