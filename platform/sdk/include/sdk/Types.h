// Basic types and opaque handles shared by the host and its plug-ins.
// Every handle is owned by the host; the host checks each one it is given and
// answers an error (never undefined behaviour) for one it does not know.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ASErr;
typedef uint8_t ASBoolean;
typedef uint16_t ASUnicode; /* one UTF-16 code unit */

/* Rectangles are {top, left, bottom, right}, points {v, h}; local to the item or
   dialog unless an operation says screen. */
typedef struct ADMRect {
    int16_t top, left, bottom, right;
} ADMRect;
typedef struct ADMPoint {
    int16_t v, h;
} ADMPoint;

typedef struct SPPlugin* SPPluginRef;

typedef struct _t_AIDocument* AIDocumentHandle;
typedef struct _t_AILayerOpaque* AILayerHandle;
typedef struct _t_AIArtOpaque* AIArtHandle;
typedef struct _t_AIDictionary* AIDictionaryRef;
typedef struct _t_AIDictKey* AIDictKey;
typedef struct _t_AIMenuItemOpaque* AIMenuItemHandle;
typedef struct _t_AIMenuGroup* AIMenuGroup;
typedef struct _t_AINotifierOpaque* AINotifierHandle;
typedef struct _t_AIActionParamValue* AIActionParamValueRef;
typedef struct _t_AIFileFormat* AIFileFormatHandle;

typedef struct _Opaque_ADMDialog* ADMDialogRef;
typedef struct _Opaque_ADMItem* ADMItemRef;
typedef struct _Opaque_ADMList* ADMListRef;
typedef struct _Opaque_ADMEntry* ADMEntryRef;
typedef struct _Opaque_ADMHierarchyList* ADMHierarchyListRef;
typedef struct _Opaque_ADMListEntry* ADMListEntryRef;
typedef struct _Opaque_ADMNotifier* ADMNotifierRef;
typedef struct _Opaque_ADMTracker* ADMTrackerRef;
typedef struct _Opaque_ADMDrawer* ADMDrawerRef;
typedef struct _Opaque_ADMIcon* ADMIconRef;

#ifdef __cplusplus
}
#endif
