// The floating panel: the one object that holds the state every panel feature shares, and
// the procedures the host calls on the panel window, its items and its list.
//
// Its operations are defined in files named by concern (shell, layout, lookup, maker pages,
// counting, enabling, history, storage, list model, list drawing, eye, dragging, set names,
// set operations, set commands, popup buttons, export, export copy, linked files, print,
// notifiers). The dialog holders exchange data with it through the public fields.
#pragma once

#include "MgdHeldLayerRecords.h"
#include "MgdLinkInfo.h"
#include "MgdPanelHistoryRecords.h"
#include "MgdPanelListRecords.h"

#include "kit/ADMWrappers.h"
#include "kit/BaseADMDialog.h"
#include "kit/FilePath.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <cstdint>
#include <vector>

class MgdDocumentLayers;

class MgdPanel : public BaseADMDialog {
public:
    MgdPanel();
    ~MgdPanel() override;
    MgdPanel(const MgdPanel&) = delete;
    MgdPanel& operator=(const MgdPanel&) = delete;

    // Has the host make the panel window from the dialog resource and run Init inside the
    // call; answers the window, null when the host made none.
    ADMDialogRef Create(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                        int32_t options) override;
    ASErr Init() override;
    void Draw(IADMDrawer drawer) override;
    void Notify(IADMNotifier notifier) override;
    // The host destroys the window: the entries' records go back while the list still exists.
    void Destroy() override;

    // What the last Init answered (0 before the first). Init runs inside the host's window
    // creation, which cannot carry its code back, so the plug-in object reads it here.
    ASErr InitResult() const { return mInitResult; }

    // Lays the window out for its current size.
    void ResizePanel(IADMNotifier notifier);

    // The panel of a window or of an item on it; throws ai::Error 'CANT' when the window's
    // list item carries no panel.
    static MgdPanel* GetThisPointer(ADMDialogRef dialog);
    static MgdPanel* GetThisPointer(ADMItemRef item);

    // Procedures the host calls directly. None lets an exception pass into the host.
    static ASBoolean PanelTrackerProc(ADMDialogRef dialog, ADMTrackerRef tracker);
    static void HelpIconNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void HeadLogoNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void HierLayerNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void HlstRootDrawProc(ADMListEntryRef entry, ADMDrawerRef drawer);
    static ASBoolean HlstRootTrackerProc(ADMListEntryRef entry, ADMTrackerRef tracker);
    static void NewButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void RenameButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void DeleteButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void UndoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void RedoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void ExportButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static void PrintButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static ASBoolean ExportButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker);
    static ASBoolean PrintButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker);
    static void PanelMenuNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    // Handlers of the plug-in's notifiers; the plug-in object answers the host with what the
    // notifier table gives.
    ASErr DocumentChangedNotifier(AINotifierHandle notifier);
    ASErr CurrentLayerNotifier(AINotifierHandle notifier);
    ASErr LayerDeletionNotifier(AINotifierHandle notifier);
    ASErr DocumentWritePreprocessNotifier(AINotifierHandle notifier);
    ASErr LayerListChangedNotifier(AINotifierHandle notifier);
    ASErr LayerSetNotifier(AINotifierHandle notifier);
    ASErr LayerOptionsNotifier(AINotifierHandle notifier);

    // The set list as the model of the document's sets: set entries at the top level, each
    // with its layers as child entries, every entry carrying an MgdPanelEntryData record and a
    // picture item of the panel (eye or layer icon). Results: 0, -1 for an entry without its
    // record (or a refusal the user was told of), else the host's code unchanged.
    //
    // Adds a layer entry with its icon under the set entry for each layer of mSetLayers.
    static ASErr ApplyChildLayer(ADMListEntryRef setEntry);
    // Brings every set in line with the document: gone layers, titles, visibility, layer order
    // and the eyes. Sets *changed to 1 when anything changed; never clears it.
    static ASErr ApplyLayer(IADMItem listItem, uint8_t* changed);
    // One record per layer entry of the child list, sorted by the document's layer order as
    // `document` holds it.
    static ASErr GetData_EntryIndexByLayerOrder(IADMHierarchyList childList,
                                                const MgdDocumentLayers& document,
                                                MgdPanelEntryIdxByLayerOrder* records);
    // Index of the layer in the document's layer order as `document` holds it, -1 when the
    // document has none such. The document is walked once for all of an operation's lookups.
    static int32_t GetLayerNth(const MgdDocumentLayers& document, AILayerHandle layer);
    // Keeps every eye and layer icon level with its entry and the filler below the last eye.
    static void DrawHierLayer(IADMItem listItem);
    static void SetPaddingTail(IADMItem listItem);
    // Empties the list, destroying every item and record; both item counters become 0.
    static ASErr ClearHierLayer(IADMItem listItem);
    static ASErr ExistLayerInSet(IADMItem listItem, AILayerHandle layer, uint8_t* found);

    // The eye: a click shows exactly the set's layers, or hides them.
    static void EyeconCheckNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
    static ASErr LayerVisibleOnOff(IADMItem eyeItem, uint8_t on);
    // *held = the layers, sorted by handle, that another set whose eye is on holds, leaving out
    // every such set that holds exactly the layers of set `setIndex` in the same order. One
    // pass over the sets answers for all of the set's layers.
    static ASErr CheckOtherSetVisible(IADMHierarchyList list, int32_t setIndex,
                                      std::vector<AILayerHandle>* held);

    // Set operations. Each takes an item of the panel and works on its set list.
    static void SetNewSetInfo(IADMItem item);
    static ASErr SetEditSetInfo(IADMItem item);
    static ASErr SetRenameSetInfo(IADMItem item);
    // The first of `wanted`, `wanted 2` ... `wanted 999` that no entry of the list carries.
    static ASErr GetUniqueSetName(IADMHierarchyList list, const ai::UnicodeString& wanted,
                                  ai::UnicodeString* unique);
    static ASErr ApplyNewSetInfo(IADMItem item);
    static ASErr ApplyDupSetInfo(IADMItem item);
    static ASErr ApplyEditSetInfo(IADMItem item);
    static ASErr ApplyRenameSetInfo(IADMItem item);
    // setsOnly 1: the selected sets; 0: the selected sets, or the selected layers when no set is.
    static ASErr ApplyDeleteInfo(IADMItem item, uint8_t setsOnly);

    // The history: a snapshot of the current list as the current document's newest state, and
    // a step back (undo 1) or forward (undo 0) that rebuilds the list from the snapshot there.
    // A step answers -1 when the document has no history or nothing to step to, and 'CANT'
    // when the host makes no item for the rebuilt list.
    static ASErr RecordHistoryData(IADMItem item);
    static ASErr DoSetUndoRedo(IADMItem item, uint8_t undo);

    // Storage of the sets in the current document's dictionary. The write replaces what is
    // stored with the list; -1 when an entry lacks its record.
    static ASErr SaveHierLayerToDocDic(IADMItem item);
    // Fills the empty list from the current document's dictionary and applies an export
    // command stored there. Damaged stored data is read as far as it is sound and told to
    // the user once; it stays in the document until the user changes the sets (see
    // mStoredSetsHeld). Throws ai::Error 'CANT' when the item counters are not 0 or the host
    // makes no item.
    static ASErr CreateHierLayerFromDocDic(IADMItem item);
    // Stores the export command in the current document.
    static ASErr SaveCommandToDocDic(int32_t command);
    // The end of every change the user makes to the sets themselves (New, Edit, Duplicate,
    // Rename, Delete, a drag, Undo, Redo): the dictionary write, then the host's undo call and
    // modified mark. Answers the write's error, else the modified mark's result.
    static ASErr FinishSetCommand(IADMItem item);
    // The end of a change that follows the host or the list's own state (a host layer change, a
    // selection, an expansion, an eye click): the same, except that while the stored sets are
    // held nothing is written.
    static ASErr FinishFollowingChange(IADMItem item);
    // The export filter's steps on an export copy as it is opened: the document's layers that
    // no set of the list holds are deleted; then, for the exports with linked files, every
    // linked file that exists outside the document's folder is copied into it under a free
    // name and its art relinked to the copy. Each answers 0 or the first error.
    static ASErr PurgeNoneSetLayer(IADMItem item);
    static ASErr CopyLinkUpdateLayer(IADMItem item);
    // Handles `art` and every sibling after it, descending into group art; copies made are
    // appended to `records` and reused for another art linking the same file.
    static ASErr SearchArtRecursive(IADMItem item, AIArtHandle art, ai::FilePath* folder,
                                    uint32_t options, std::vector<MgdLinkInfo>* records);
    // The first free name in `folder` for `source`: its own, then with "_2" up to "_999" before
    // the extension. -1 when every one is taken (the last one tried is then in *candidate).
    static ASErr GetUniqueFileName(ai::FilePath* folder, ai::FilePath* source,
                                   ai::FilePath* candidate);

    // Export and print of sets by command number. Export answers 0 also when the person
    // cancelled, -1 for the plug-in's own refusals, else the host's or the file system's code.
    static ASErr DoExport(IADMItem item, long command);
    static ASErr DoPrint(IADMItem item, long command);
    // The folder chooser, opened on `start`: 0 with the chosen folder, 'STOP' when the person
    // cancelled, -1 (told to the person) when no folder came back, else the chooser's code.
    static ASErr GetNewDirectory(IADMItem item, const ai::UnicodeString& prompt,
                                 const ai::FilePath& start, ai::FilePath* chosen);

    // Counting on the set list (item 11 of the panel); each answers 0 for an empty list.
    static int32_t GetAllEntryCount(IADMItem listItem);
    static int32_t GetSetLayerCount(IADMItem listItem);
    static int32_t GetSelectedLayerCount(IADMItem listItem);
    // flag 1: selected sets; flag 0: selected entries at every level.
    static int32_t GetSelectedSetCount(IADMItem listItem, uint8_t flag);

    // Enables the seven buttons and the panel menu's entries from the counts; any item of
    // the panel names it. Answers the current-document request's error, else the last menu
    // entry's: 'CANT' when the host handed over no entry there, else 0.
    static ASErr SetButtonMenuEnabled(IADMItem item);

    // Resets the scratch fields and frees the histories of documents no longer open.
    void ClearVariable();

    // Fields shared with the dialog holders and the panel's features.
    AILayerHandle* mSetLayers = nullptr; // null-terminated, owned; allocated with ai::HostAlloc
    ai::UnicodeString mSetName;
    ai::UnicodeString mPrintPresetName;
    int32_t mPrintCopies = 1;
    AIDocumentHandle mCurDocument = nullptr;
    int32_t mDocLayerCount = 0;
    ADMPoint mPopupOrigin{0, 0};
    ADMPoint mPopupMousePoint{0, 0};
    uint8_t mPopupRestricted = 0; // written before each popup opens
    int32_t mHostVersion = 13;
    int32_t mPopupResult = 0;
    int32_t mExportPopupResult = 0;
    int32_t mEyeItemCount = 0;
    int32_t mLayerItemCount = 0;
    MgdPanelDocRecord mHistory[kMgdHistoryRecordCount];
    ai::UnicodeString mCopySuffix;
    ai::UnicodeString mMessage;
    ai::FilePath mExportFolder;
    ai::FilePath mExportSavedPath;
    int32_t mExportColorModel = -1;
    uint8_t mEventBusy = 0;
    int32_t mExportCommand = 0;
    int32_t mKeepSetIndex = -1;
    // 1 while the current document's stored sets could not all be read (another version,
    // damage, a failed read): the list shows less than the document stores, so only the user's
    // own change of the sets may replace what is stored.
    uint8_t mStoredSetsHeld = 0;
    // The held sets' layer records, following the document's layers while they are held.
    MgdHeldLayerRecords mHeldLayers;
    // The open documents whose damaged stored sets the user has been told of: the alert comes
    // when the user opens such a document, not again at each return to it.
    std::vector<AIDocumentHandle> mDamageTold;
    // 1 while Print opens the document it printed again: the user opened it before.
    uint8_t mPrintReopening = 0;
    // 1 while an export runs: the documents it opens and the switches back to the user's
    // document repeat no alert about stored sets that the user has seen.
    uint8_t mExportRunning = 0;

private:
    // After a host layer change: the refresh, and the write when anything changed.
    ASErr RefreshAfterLayerChange();

    // Frees the record of every set and layer entry; the window's items go with the window.
    void ReleaseEntryRecords();

    ASErr SetUpWindow();
    void SetUpButtons(ADMDialogRef dialog);
    static int32_t HostVersionFromPreferencesFolder();
    static void FreeDocRecord(MgdPanelDocRecord& record);

    ASErr mInitResult = 0;
};
