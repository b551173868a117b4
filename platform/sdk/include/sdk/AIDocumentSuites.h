// Document suites: the open documents, the current document and its dictionary, its layers, art
// and linked files, the host's actions and its file formats. Every operation here may be called
// from any plug-in call and answers 'PARM' for a NULL argument that it needs.
//
// The current document is the one the user works in, except while
// "AI Document Write Preprocess Notifier" runs: then it is the document being written
// (Messages.h). Operations that open, close or switch documents, change layers or write files
// send notifications; each operation says which, and Messages.h says when.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AIDocumentListSuite {
    // *count = the number of open documents.
    ASErr (*Count)(int32_t* count);
    // The document at `n` in opening order, from 0. 'PARM' outside that range.
    ASErr (*GetNthDocument)(AIDocumentHandle* document, int32_t n);
    // Opens the host's document file at `path` as a new document, with its layers, art and
    // dictionary, and makes it current: a new handle, and new layer and art handles, even for a
    // file open already. colorModel 0, 1 or 2 replaces the file's colour model, -1 keeps it.
    // "AI Document Opened Notifier", then the document switch, are sent inside this call, after
    // the document became current. The reserved values are not used. -43 (file not found) when
    // nothing is at `path`; 'PARM' for another colour model or a file that is not a document of
    // the host.
    ASErr (*Open)(const char* path, int32_t colorModel, int32_t reserved1, int32_t reserved2,
                  AIDocumentHandle* document);
    // Writes the document, current or not, to its file; "AI Document Write Preprocess Notifier"
    // is sent inside this call before the file is written. A document without a file asks the
    // user for one first (a modal prompt inside this call). Afterwards the document has that
    // file and is unmodified. 129 when no save takes place (the user gives no file); 'CANT'
    // when the file cannot be written or another write is in progress; 'PARM' for an unknown
    // document.
    ASErr (*Save)(AIDocumentHandle document);
    // Closes the document without saving and without asking, modified or not. Inside this call
    // "AI Document About To Close Notifier" is sent, the document leaves the list, the document
    // that was current before it (else none) becomes current if it was current, and the
    // document switch is sent. The handles of the document, its layers and its art are
    // unknown afterwards; dictionary references to it still need releasing. 'PARM' for an
    // unknown document or one being written.
    ASErr (*Close)(AIDocumentHandle document);
} AIDocumentListSuite;

// The current document. Every operation answers 'PARM' when no document is open.
typedef struct AIDocumentSuite {
    // *document = the current document's handle, the same for as long as it is open.
    ASErr (*GetDocument)(AIDocumentHandle* document);
    // *path = the document's file (UTF-8); for a document never saved, its bare name without a
    // folder or an extension ("Untitled-1"); inside the write notifier, the file being written.
    // Host-owned, valid until the next GetDocumentFilePath.
    ASErr (*GetDocumentFilePath)(const char** path);
    // *dictionary = a new reference to the document's dictionary. It keeps naming that document
    // when another becomes current, and its operations answer 'PARM' once the document is
    // closed. Every reference is released with AIDictionarySuite.Release, even then; the host
    // counts them and logs at quit the ones never released.
    ASErr (*GetDictionary)(AIDictionaryRef* dictionary);
    // *colorModel = 0, 1 or 2, as stored with the document.
    ASErr (*GetDocumentColorModel)(int16_t* colorModel);
    // *format = the file format being written (AIFileFormatSuite names it). Only inside the
    // write notifier; 'PARM' at any other time.
    ASErr (*GetDocumentFileFormat)(AIFileFormatHandle* format);
    // Sets (non-zero) or clears the document's modified mark. A save clears it; no other
    // operation of these suites changes it except AIPlacedSuite and AIRasterSuite relinks.
    ASErr (*SetDocumentModified)(ASBoolean modified);
} AIDocumentSuite;

// A document's dictionary holds integer and byte-block entries by key. It is saved with the
// document's file and read back when the file is opened; a copy written by "adobe_saveACopyAs"
// holds the entries as they stand when the write notifier returns. Changing entries leaves the
// modified mark alone. Every operation answers 'PARM' (IsKnown: 0) for an unknown or released
// reference, a reference to a closed document, or an unknown key.
typedef struct AIDictionarySuite {
    // The key for `name` (copied): the same key for the same name, in every dictionary, for the
    // run. NULL for a NULL name.
    AIDictKey (*Key)(const char* name);
    // 1 when the dictionary has an entry of that key, of either kind, else 0.
    ASBoolean (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key);
    // Removes the entry; an absent entry answers 0.
    ASErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);
    // *value = the integer entry. 'NFND' for an absent entry, 'PARM' for a byte block.
    ASErr (*GetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t* value);
    // Makes or replaces the entry, whatever it held before.
    ASErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t value);
    // *size comes in as the buffer's size in bytes and goes out as the entry's. The bytes are
    // copied when they fit; when they do not, nothing is copied and the answer is 'PARM' with
    // *size set, so a size of 0 (`buffer` may then be NULL) asks for the size. 'NFND' for an
    // absent entry and 'PARM' for an integer entry or a negative size, *size untouched.
    ASErr (*GetBinaryEntry)(AIDictionaryRef dictionary, AIDictKey key, void* buffer, int32_t* size);
    // Makes or replaces the entry with a copy of the `size` bytes at `data`; a size of 0 stores
    // an empty block (`data` may then be NULL). 'PARM' for a negative size.
    ASErr (*SetBinaryEntry)(AIDictionaryRef dictionary, AIDictKey key, const void* data,
                            int32_t size);
    // Gives back a reference from AIDocumentSuite.GetDictionary; it is unknown afterwards.
    // 'PARM' for one unknown or released already.
    ASErr (*Release)(AIDictionaryRef dictionary);
} AIDictionarySuite;

// The current document's layers, index 0 first (topmost); GetNthLayer and the walk from
// GetFirstLayer see them in the same order. A layer handle stays valid while the layer exists;
// every operation taking one answers 'PARM' for a deleted layer or a layer of a document that is
// not current. Operations that change layers send the layer notifiers named, with the timing of
// Messages.h (after the outermost plug-in call), and leave the modified mark alone.
typedef struct AILayerSuite {
    // *count = the number of layers; 0 when no document is open.
    ASErr (*CountLayers)(int32_t* count);
    // *layer = the layer at `index`. 'PARM' with *layer = NULL for an index that names no layer,
    // or when no document is open.
    ASErr (*GetNthLayer)(int32_t index, AILayerHandle* layer);
    // *layer = the first layer; NULL when there is none or no document is open.
    ASErr (*GetFirstLayer)(AILayerHandle* layer);
    // *next = the layer after `layer`; NULL after the last.
    ASErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);
    // *title = the layer's title, of any length; host-owned, valid until the title is set again
    // or the layer is deleted.
    ASErr (*GetLayerTitle)(AILayerHandle layer, const ASUnicode** title);
    ASErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible);
    // Shows or hides the layer; sends "AI Layer Options Notifier", also when nothing changed.
    ASErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible);
    // A layer that is not editable is locked.
    ASErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable);
    // Unlocks or locks the layer; sends "AI Layer Options Notifier", also when nothing changed.
    ASErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable);
    // *hasArt = 1 when the layer holds any art.
    ASErr (*HasArt)(AILayerHandle layer, ASBoolean* hasArt);
    // Deletes the layer with its art; later layers move up one index, and the handles of the
    // layer and its art are unknown afterwards. Sends "AI Layer Deletion Notifier", then
    // "AI Layer Set Notifier".
    ASErr (*DeleteLayer)(AILayerHandle layer);
} AILayerSuite;

// Art kinds as GetArtType answers them; any other value is art of another kind.
enum { kGroupArt = 1, kPlacedArt = 7, kRasterArt = 9 };

// The art of a layer, in paint order; group art holds children. An art handle stays valid while
// the art is in an open document; every operation taking one answers 'PARM' for an unknown
// handle. Nothing here sends a notification or changes the modified mark.
typedef struct AIArtSuite {
    // *art = the first art of the layer, NULL when it has none. The layer may be in any open
    // document. 'PARM' for a deleted layer.
    ASErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
    // *sibling = the art after `art` in its group or layer, NULL after the last.
    ASErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
    // *child = the first art inside group art, NULL for art without children.
    ASErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
    ASErr (*GetArtType)(AIArtHandle art, int16_t* type);
    // *attributes = the art's attribute bits within `mask`. The host gives the bits no meaning
    // of its own: they read back as they were set.
    ASErr (*GetArtUserAttr)(AIArtHandle art, int32_t mask, int32_t* attributes);
    // Sets the bits within `mask` to those of `attributes`; the others stay.
    ASErr (*SetArtUserAttr)(AIArtHandle art, int32_t mask, int32_t attributes);
} AIArtSuite;

// The files that placed art (AIPlacedSuite) and raster art (AIRasterSuite) link to, as UTF-8
// paths. Each operation answers 'PARM' for art of another kind.
typedef struct AIPlacedSuite {
    // *path = the linked file, possibly empty; host-owned, valid until the next
    // GetPlacedFilePath.
    ASErr (*GetPlacedFilePath)(AIArtHandle art, const char** path);
    // Relinks the art to `path` (copied), whether a file is there or not. The link is saved
    // with the document, and the current document is marked modified.
    ASErr (*SetPlacedFilePath)(AIArtHandle art, const char* path);
} AIPlacedSuite;

typedef struct AIRasterSuite {
    // As AIPlacedSuite, for raster art; the path is valid until the next GetRasterFilePath.
    ASErr (*GetRasterFilePath)(AIArtHandle art, const char** path);
    ASErr (*SetRasterFilePath)(AIArtHandle art, const char* path);
} AIRasterSuite;

typedef struct AIFileFormatSuite {
    // *name = the format's name; host-owned, valid for the run. The host writes the formats
    // "Adobe Illustrator Any Format Writer", "Adobe Illustrator EPSF", "PDF File Format",
    // "SVG File Format" and "Photoshop PSD Export". 'PARM' for an unknown format.
    ASErr (*GetFileFormatName)(AIFileFormatHandle format, const char** name);
} AIFileFormatSuite;

// Host actions, played with a block of parameters. A block lives until it is deleted; playing
// it does not use it up. Parameters are keyed by four-character codes (SDK_FOUR_CHAR_CODE,
// FourCC); setting a key again replaces its value, whatever its type. Every operation taking a
// block answers 'PARM' for an unknown or deleted one.
typedef struct AIActionManagerSuite {
    // *value = a new, empty block.
    ASErr (*AINewActionParamValue)(AIActionParamValueRef* value);
    ASErr (*AIDeleteActionParamValue)(AIActionParamValueRef value);
    // Sets a text parameter (copied), UTF-16 or UTF-8.
    ASErr (*AIActionSetStringUS)(AIActionParamValueRef value, uint32_t key, const ASUnicode* text);
    ASErr (*AIActionSetString)(AIActionParamValueRef value, uint32_t key, const char* text);
    ASErr (*AIActionSetInteger)(AIActionParamValueRef value, uint32_t key, int32_t number);
    // Plays the host action `name` with the block's parameters, inside this call; `dialogMode`
    // is not used. The actions, whose names and keys ActionNames.h spells:
    //   "adobe_saveACopyAs": writes the current document to the path 'name' (text, required),
    //     with the extension 'extn' (text) added after a "." unless the path ends with it, in the
    //     format 'frmt' (text, required, a name of AIFileFormatSuite; the user may pick another
    //     one in the host's dialog). "AI Document Write Preprocess Notifier" is sent inside, with
    //     the copy's path as the document's path; the document stays current and keeps its own
    //     path and modified mark, and entries written to its dictionary during the notifier
    //     reach the copy and stay in the document. 'PARM' when no document is open, for a
    //     missing 'name' or 'frmt' or an unknown format; 'CANT' when the file cannot be written.
    //   "ai11_print_plugin": prints the current document once with the print preset 'styl'
    //     (text); the page shows the visible layers. 'PARM' when no document is open.
    //   "adobe_closeDocument": closes the current document without saving, as
    //     AIDocumentListSuite.Close does, with its notifications; 'all.' (integer) is not read.
    //     A document whose modified mark is set is not closed unasked: the host asks the user
    //     whether to save its changes, and a cancel answers 'STOP' with the document open.
    //     'PARM' when no document is open or one is being written.
    // Any action answers 'STOP' when the user cancels it, or another code when it fails; it then
    // did nothing. 'PARM' for an action the host does not have.
    ASErr (*PlayActionEvent)(const char* name, int32_t dialogMode,
                             AIActionParamValueRef parameters);
} AIActionManagerSuite;

#ifdef __cplusplus
}
#endif
