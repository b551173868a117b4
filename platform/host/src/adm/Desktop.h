// What the dialog manager holds: every dialog with its items and lists, the press in progress,
// the lists waiting to be drawn, the answers queued for modal and popup runs and the runs that
// ended, the screen, the cursor and the icons; and the operations its suites, its runs and the
// simulated user share on them. Everything runs on the host's one thread.
#pragma once

#include "adm/Geometry.h"
#include "adm/Model.h"
#include "host/DialogManager.h"
#include "host/Host.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host::adm {

// One press of the mouse button, until its release or its tracking is aborted. Moves and the
// release go to what took the press, wherever the pointer is.
struct Gesture {
    enum class Target { None, Item, Entry };
    uint64_t serial = 0;
    uintptr_t dialog = 0;
    Target target = Target::None;
    uintptr_t item = 0;  // the pressed item (for an entry: its list item)
    uintptr_t entry = 0; // the pressed hierarchy entry
    bool aborted = false;
    bool leftPress = false;       // the pointer went outside the pressed item or row
    bool selectOnRelease = false; // a plain press on a selected entry: settle it on release
    bool onTriangle = false;
};

// Holds back the drawing of changed lists while a gesture of the simulated user, or a suite
// operation made outside any plug-in call, is in progress; when the outermost hold ends
// outside any plug-in call, what changed is drawn.
class DrawingHold {
public:
    explicit DrawingHold(Desktop& desktop);
    ~DrawingHold();
    DrawingHold(const DrawingHold&) = delete;
    DrawingHold& operator=(const DrawingHold&) = delete;

private:
    Desktop& mDesktop;
};

class Desktop {
public:
    explicit Desktop(Host& host);
    ~Desktop();
    // The desktop of the live host's dialog manager (one host lives at a time), or null.
    static Desktop* live();

    Host& host;

    // Handles.
    uintptr_t registerObject(Object& object);
    void unregisterObject(const Object& object);
    Object* lookup(uintptr_t handle) const;
    template <typename T> T* find(const void* handle) const {
        Object* object = lookup(reinterpret_cast<uintptr_t>(handle));
        return object && object->objectKind == T::kKind ? static_cast<T*>(object) : nullptr;
    }
    // As find, logging a null, unknown or stale handle as misuse of `operation`.
    template <typename T> T* get(const void* handle, const char* operation) {
        T* object = find<T>(handle);
        if (!object)
            misuse(operation, handle ? "unknown or stale handle" : "null handle");
        return object;
    }
    void misuse(const char* operation, const std::string& what);
    void runError(std::string sentence);

    // Calls into plug-in procedures, each marked as such for the host.
    template <typename F> auto callPlugin(F&& procedure) {
        PluginCallScope scope(host);
        return procedure();
    }

    // Resources of a plug-in, read once; null (logged under `operation`) when unreadable.
    std::shared_ptr<const Resources> resources(SPPluginRef plugin, const char* operation);
    const PictureResource* picture(SPPluginRef plugin, int32_t pictureID) const;

    // Dialogs and items.
    Dialog* makeDialog(SPPluginRef plugin, const char* name, int32_t resID, DialogMode mode,
                       ADMDialogStyle style, int32_t options, void* userData,
                       const char* operation);
    Item* makeItem(Dialog& dialog, int32_t id, ItemKind kind, ADMRect bounds);
    // Runs the destroy procedure first when asked to, then frees the dialog.
    void destroyDialog(uintptr_t dialog, bool runDestroyProc);
    void destroyItem(Item& item);
    Item* itemOf(Dialog& dialog, int32_t id, int nth = 0) const;
    std::vector<std::unique_ptr<Dialog>>& dialogs() { return mDialogs; }
    const std::vector<std::unique_ptr<Dialog>>& dialogs() const { return mDialogs; }

    // Notifications and drawing.
    void sendItemNotify(uintptr_t item, const char* type);
    std::vector<ItemNotification> itemNotifications;
    void defaultItemNotify(Item& item, const Notifier& notifier);
    void sendDialogNotify(uintptr_t dialog, const char* type);
    void drawDialog(uintptr_t dialog);
    void setPicture(Item& item, int32_t pictureID, int32_t* slot, const char* operation);
    void setText(Item& item, std::u16string text);
    void setIntValue(Item& item, int32_t value);
    void invalidate(Item& item, ADMRect rect);
    void update(Item& item);
    void setItemBounds(Item& item, ADMRect bounds);

    // Plain lists.
    Entry* insertEntry(List& list, int32_t index);
    void selectEntry(Entry& entry, bool select);
    std::vector<Entry*> selectedEntries(const List& list) const;
    void fillFromMenu(List& list, const std::vector<MenuEntryResource>& menu);

    // Hierarchy lists.
    HierarchyList& root(HierarchyList& list) const;
    bool attached(HierarchyList& list) const; // its top level is a list item's own list
    // Whether the list's entries have rows: it is attached and every entry above it expanded.
    bool rowsShown(const HierarchyList& list) const;
    // Keeps a top-level list's scroll within its content once its rows or its visible area
    // have changed; every question about rows asks this first.
    void settleScroll(HierarchyList& root);
    // Rows of a top-level list, laid out from the top as far as each question needs: the row
    // of a shown entry, the row at a position, the position of the first row whose bottom lies
    // below `y` points from the top of the first row (rowCount when there is none), and every
    // row. Laying out one more row costs the same however long the list is.
    std::optional<Row> rowOf(HierarchyList& root, ListEntry& shown);
    std::optional<Row> rowAt(HierarchyList& root, std::size_t position);
    std::size_t rowBelow(HierarchyList& root, int32_t y);
    std::vector<Row> allRows(HierarchyList& root);
    // Drops the laid-out rows below the entry's (all of them for null), before a change that
    // moves them; rows are never kept for an entry that has left the list or been destroyed.
    void dropRowsAfter(HierarchyList& root, const ListEntry* kept);
    int32_t scrollOf(HierarchyList& root);
    int32_t visibleHeight(const HierarchyList& root) const;
    int32_t entryWidth(const HierarchyList& list) const;
    // Relative to the visible area; a collapsed parent's children report that parent's row.
    ADMRect entryRect(ListEntry& entry);
    bool isShown(const ListEntry& entry) const;
    bool inBounds(ListEntry& entry);
    void makeInBounds(ListEntry& entry);
    void scrollTo(HierarchyList& root, int32_t offset);
    void scrollRows(HierarchyList& root, int32_t rows);
    // The row under a point `y` points below the top of the visible area, or null.
    ListEntry* entryAtHeight(HierarchyList& root, int32_t y);
    // After a change of the rows or of the visible area: the scroll is kept within the content
    // at the next question, and the list is drawn.
    void rowsChanged(HierarchyList& list);
    // After a change that only shows differently (scrolling, selection, a text): the list is
    // drawn.
    void invalidateList(HierarchyList& list);
    // After a change of one entry's looks: the list is drawn when the entry is in view.
    void invalidateEntry(ListEntry& entry);
    ListEntry* insertListEntry(HierarchyList& list, int32_t index);
    void insertGiven(HierarchyList& list, std::unique_ptr<ListEntry> entry, int32_t index);
    std::unique_ptr<ListEntry> takeOut(HierarchyList& list, int32_t index);
    HierarchyList& createChildList(ListEntry& entry);
    void deleteChildList(ListEntry& entry);
    void swapEntries(HierarchyList& list, int32_t first, int32_t second);
    void setExpanded(ListEntry& entry, bool expanded);
    void setEntryHeight(HierarchyList& list, int32_t height);
    void setEntryText(ListEntry& entry, std::u16string text);
    int32_t indexOf(ListEntry& entry);
    // The first of the list's own entries, in order, whose text is `text`, or null.
    ListEntry* findByText(HierarchyList& list, const std::u16string& text);
    // Selection. Every change goes through setSelected, which keeps the selection lists.
    void setSelected(ListEntry& entry, bool selected);
    void deselectAll(HierarchyList& list);
    // The selected entries of the list (deep: of it and every list under it), in order.
    const std::vector<ListEntry*>& selectedIn(HierarchyList& list, bool deep);
    ListEntry* entryAt(HierarchyList& root, const std::vector<int32_t>& path) const;
    uint64_t selectionGeneration = 1;

    // Drawing of hierarchy lists, as a dialog manager draws at idle: a changed list waits
    // until the outermost plug-in call and the user's gesture have ended, then it is drawn
    // once. drawWaitingLists answers whether it drew anything; drawNow draws one list at once
    // (the plug-in asked for its item to be redrawn).
    bool drawWaitingLists();
    void drawNow(HierarchyList& list);
    std::vector<uintptr_t> waitingLists; // top-level lists, by handle
    bool drawingLists = false;
    int holdDepth = 0; // DrawingHold scopes open now

    // The pointer. Points are in the dialog's coordinates.
    void pointer(uintptr_t dialog, int32_t action, ADMPoint point, int32_t modifiers);
    // Hands one event to what took the press; the release ends the gesture.
    void deliver(int32_t action, ADMPoint dialogPoint, int32_t modifiers);
    ASBoolean defaultItemTrack(Item& item, const Tracker& tracker);
    ASBoolean defaultEntryTrack(ListEntry& entry, const Tracker& tracker);
    void abort(const Tracker& tracker);
    std::optional<Gesture> gesture;
    uint64_t nextGesture = 1;

    // What a person does with a field or a list.
    bool typeInto(Item& item, std::u16string text);
    bool selectPositions(Item& item, const std::vector<int32_t>& positions);
    bool clickItem(Item& item, int32_t modifiers);
    bool choosePanelMenuEntry(Dialog& dialog, int32_t entryID);
    bool resize(Dialog& dialog, int32_t width, int32_t height);
    void show(Dialog& dialog, bool visible);

    // Modal and popup runs.
    int32_t runModal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                     ADMDialogInitProc initProc, void* userData, int32_t options);
    int32_t runPopup(SPPluginRef plugin, const char* name, int32_t resID,
                     ADMDialogInitProc initProc, void* userData, int32_t options);
    std::deque<ModalAnswer> modalAnswers;
    std::deque<PopupAnswer> popupAnswers;
    DialogManager::ModalAnswerSource modalAnswerSource;
    std::vector<std::string> runErrors;
    std::vector<RunRecord> runs;
    DialogSnapshot snapshot(const Dialog& dialog) const;

    // Screen and pointer shape.
    ADMRect screen{0, 0, 1080, 1920};
    int32_t cursor = 0;

    // Icons made from resources, alive until destroyed or the host ends.
    std::vector<std::unique_ptr<Icon>> icons;

private:
    std::vector<Object*> mSlots; // by handle; null once the object is gone
    std::map<SPPluginRef, std::shared_ptr<const Resources>> mResources;
    std::map<SPPluginRef, std::string> mResourceErrors;
    std::vector<std::unique_ptr<Dialog>> mDialogs;
};

// Short descriptions for messages: `dialog "Marigold" (resource 17200)`.
std::string describeDialogName(const Dialog& dialog);

} // namespace host::adm
