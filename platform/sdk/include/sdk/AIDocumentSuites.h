// Document suites: the document list, the current document, its dictionary, layers,
// art, linked files, actions and file formats. "Current document" is the one the user
// works in, except inside "AI Document Write Preprocess Notifier", where it is the document
// being written and its path the file being written.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AIDocumentListSuite {
    ASErr (*Count)(int32_t* count);
    /* Documents in opening order, n from 0; 'PARM' outside the range. */
    ASErr (*GetNthDocument)(AIDocumentHandle* document, int32_t n);
    /* Opens the file at `path` (UTF-8) with its dictionary as a new document (a new handle even for
       a file already seen) and makes it current; "AI Edit Layer List Changed Notifier" is sent
       before this returns. colorModel: 0, 1, 2, or -1 for the file's own. */
    ASErr (*Open)(const char* path, int32_t colorModel, int32_t reserved1, int32_t reserved2, AIDocumentHandle* document);
    /* Writes the document to its file, sending "AI Document Write Preprocess Notifier" during the
       write. A document without a file asks the user for one; 129 when no save takes place. */
    ASErr (*Save)(AIDocumentHandle document);
    /* Closes without saving and without asking; the next document (or none) becomes current. */
    ASErr (*Close)(AIDocumentHandle document);
} AIDocumentListSuite;

typedef struct AIDocumentSuite {
    /* 'PARM' (and *document untouched) when no document is open. */
    ASErr (*GetDocument)(AIDocumentHandle* document);
    /* *path: UTF-8, empty for a document never saved; host-owned until the next call. */
    ASErr (*GetDocumentFilePath)(const char** path);
    /* A new reference to the current document's dictionary; release it with
       AIDictionarySuite.Release. */
    ASErr (*GetDictionary)(AIDictionaryRef* dictionary);
    ASErr (*GetDocumentColorModel)(int16_t* colorModel);
    /* The format being written; only inside the write notifier, else 'PARM'. */
    ASErr (*GetDocumentFileFormat)(AIFileFormatHandle* format);
    ASErr (*SetDocumentModified)(ASBoolean modified);
} AIDocumentSuite;

typedef struct AIDictionarySuite {
    /* The same key for the same name for the whole run; NULL for a NULL name. */
    AIDictKey (*Key)(const char* name);
    ASBoolean (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key);
    /* Deleting an absent entry answers 0. */
    ASErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);
    /* 'NFND' for an absent entry, 'PARM' for an entry of another kind. */
    ASErr (*GetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t* value);
    ASErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t value);
    /* *size comes in as the buffer's size and goes out as the entry's; the bytes are copied when
       they fit, else 'PARM' and nothing is copied. */
    ASErr (*GetBinaryEntry)(AIDictionaryRef dictionary, AIDictKey key, void* buffer, int32_t* size);
    ASErr (*SetBinaryEntry)(AIDictionaryRef dictionary, AIDictKey key, const void* data, int32_t size);
    /* Gives back a reference from GetDictionary. */
    ASErr (*Release)(AIDictionaryRef dictionary);
} AIDictionarySuite;

typedef struct AILayerSuite {
    /* All operate on the current document's layers; index 0 is the first (topmost) layer. Handles
       stay valid while the layer exists and are never reused. */
    ASErr (*CountLayers)(int32_t* count);
    /* 'PARM' and *layer = NULL for an index that names no layer. */
    ASErr (*GetNthLayer)(int32_t index, AILayerHandle* layer);
    /* *layer = NULL when there is none. */
    ASErr (*GetFirstLayer)(AILayerHandle* layer);
    ASErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);
    /* *title: 0-terminated UTF-16 of any length, host-owned until the title changes. */
    ASErr (*GetLayerTitle)(AILayerHandle layer, const ASUnicode** title);
    ASErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible);
    ASErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible);
    ASErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable);
    ASErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable);
    ASErr (*HasArt)(AILayerHandle layer, ASBoolean* hasArt);
    /* Later layers move up one index. */
    ASErr (*DeleteLayer)(AILayerHandle layer);
} AILayerSuite;

enum { kGroupArt = 1, kPlacedArt = 7, kRasterArt = 9 };

typedef struct AIArtSuite {
    /* First art of the layer in paint order, NULL when the layer has none. */
    ASErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
    ASErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
    ASErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
    ASErr (*GetArtType)(AIArtHandle art, int16_t* type);
    ASErr (*GetArtUserAttr)(AIArtHandle art, int32_t mask, int32_t* attributes);
    ASErr (*SetArtUserAttr)(AIArtHandle art, int32_t mask, int32_t attributes);
} AIArtSuite;

typedef struct AIPlacedSuite {
    /* *path: UTF-8, host-owned until the link changes. 'PARM' for art that is not placed. */
    ASErr (*GetPlacedFilePath)(AIArtHandle art, const char** path);
    ASErr (*SetPlacedFilePath)(AIArtHandle art, const char* path);
} AIPlacedSuite;

typedef struct AIRasterSuite {
    ASErr (*GetRasterFilePath)(AIArtHandle art, const char** path);
    ASErr (*SetRasterFilePath)(AIArtHandle art, const char* path);
} AIRasterSuite;

typedef struct AIFileFormatSuite {
    /* *name: 8-bit, host-owned for the run. */
    ASErr (*GetFileFormatName)(AIFileFormatHandle format, const char** name);
} AIFileFormatSuite;

typedef struct AIActionManagerSuite {
    ASErr (*AINewActionParamValue)(AIActionParamValueRef* value);
    ASErr (*AIDeleteActionParamValue)(AIActionParamValueRef value);
    /* Keys are four-character codes ('name', 'frmt', 'extn', 'styl', 'all.'). */
    ASErr (*AIActionSetStringUS)(AIActionParamValueRef value, uint32_t key, const ASUnicode* text);
    ASErr (*AIActionSetString)(AIActionParamValueRef value, uint32_t key, const char* text);
    ASErr (*AIActionSetInteger)(AIActionParamValueRef value, uint32_t key, int32_t number);
    /* Plays the host action `name` with the parameters; its own result, 'STOP' when the user
       cancels. */
    ASErr (*PlayActionEvent)(const char* name, int32_t dialogMode, AIActionParamValueRef parameters);
} AIActionManagerSuite;

#ifdef __cplusplus
}
#endif
