// A small host for the kit's tests: a basic suite that hands out every suite the kit acquires,
// a block allocator that can be made to fail, and doubles of the few suites the kit itself
// calls (plug-ins, notifiers, menus, Unicode conversion, file paths, the dialog manager). It
// records what the kit asked of it. One lives at a time; the suites find it through current().
#pragma once

#include "sdk/ADMSuites.h"
#include "sdk/AIApplicationSuites.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/Messages.h"
#include "sdk/SPSuites.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kittest {

struct Registration {
    std::string owner;
    std::string type;
    AINotifierHandle handle;
};

struct MenuItem {
    std::string key;
    std::string group;
    std::u16string text;
    int32_t options;
};

// What a notifier or tracker reference points at in the fake host.
struct FakeNotifier {
    std::string type;
    ADMItemRef item = nullptr;
};

struct FakeTracker {
    int32_t action = 0;
    ADMPoint point{0, 0};
    int32_t modifiers = 0;
    bool aborted = false;
};

struct FakeDialog {
    std::string name;
    int32_t resID = 0;
    void* userData = nullptr;
    ADMDialogDrawProc draw = nullptr;
    ADMDialogNotifyProc notify = nullptr;
    ADMDialogTrackProc track = nullptr;
    ADMDialogDestroyProc destroy = nullptr;
    ASErr initResult = 0;
    bool destroyed = false;
    int defaultDraws = 0;
    int defaultNotifies = 0;
    int defaultTracks = 0;
};

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    static FakeHost& current();

    const SPBasicSuite* basic() const { return &mBasic; }
    // A message header as the host sends it.
    SPMessageData header(SPPluginRef self, void* globals) const { return {self, globals, &mBasic}; }

    // Controls.
    void refuseSuite(std::string name, ASErr code) {
        mRefusedSuite = std::move(name);
        mRefusalCode = code;
    }
    void failAllocations(bool fail) { mFailAllocations = fail; }
    // Freed blocks are kept and handed out again for requests they fit, newest first, so a test
    // can make an allocation land where a freed object was.
    void reuseFreedBlocks(bool reuse) { mReuseFreedBlocks = reuse; }
    void failMenuCall(std::string operation, ASErr code) {
        mFailingMenuCall = std::move(operation);
        mMenuFailure = code;
    }
    void addMenuGroup(std::string name) { menuGroups.push_back(std::move(name)); }
    // The item every modal run ends with.
    int32_t modalAnswer = 1;

    // Observations.
    std::vector<std::string> acquired; // suite names, in order
    std::vector<std::string> released;
    std::size_t liveBlocks() const { return mLiveBlocks.size(); }
    std::string pluginName;
    std::vector<Registration> notifiers;
    std::vector<std::string> menuGroups;               // in the host's order
    std::vector<MenuItem> menuItems;                   // handle = index + 1
    std::map<std::string, std::size_t> submenuParents; // group -> index of its parent item
    std::vector<int32_t> conversionEncodings;
    std::vector<std::pair<std::string, ASBoolean>> existsQueries;
    ASErr existsError = 0;
    std::vector<std::unique_ptr<FakeDialog>> dialogs;

    static AIMenuItemHandle itemHandle(std::size_t index) {
        return reinterpret_cast<AIMenuItemHandle>(index + 1);
    }
    static FakeDialog* dialogOf(ADMDialogRef dialog) {
        return reinterpret_cast<FakeDialog*>(dialog);
    }
    static ADMDialogRef refOf(FakeDialog* dialog) { return reinterpret_cast<ADMDialogRef>(dialog); }

    // The host destroys a dialog on its own: destroy procedure, then the window is gone.
    void destroyDialog(ADMDialogRef dialog);

private:
    friend struct FakeSuites;

    SPBasicSuite mBasic{};
    std::string mRefusedSuite;
    ASErr mRefusalCode = 0;
    bool mFailAllocations = false;
    bool mReuseFreedBlocks = false;
    std::map<void*, std::size_t> mLiveBlocks;
    std::vector<std::pair<void*, std::size_t>> mFreedBlocks;
    std::string mFailingMenuCall;
    ASErr mMenuFailure = 0;
    std::vector<ASUnicode> mConverted;

    // Every suite the kit acquires; those it never calls stay all null.
    SPAccessSuite mAccess{};
    SPPluginsSuite mPlugins{};
    AIContextSuite mContext{};
    AINotifierSuite mNotifier{};
    AIMenuSuite mMenu{};
    AIDocumentListSuite mDocumentList{};
    AIDocumentSuite mDocument{};
    AIDictionarySuite mDictionary{};
    AILayerSuite mLayer{};
    AIArtSuite mArt{};
    AIPlacedSuite mPlaced{};
    AIRasterSuite mRaster{};
    AIActionManagerSuite mActionManager{};
    AIUserSuite mUser{};
    AIFoldersSuite mFolders{};
    AIPreferenceSuite mPreference{};
    AIFileFormatSuite mFileFormat{};
    AIUndoSuite mUndo{};
    AIUnicodeStringSuite mUnicodeString{};
    AIFilePathSuite mFilePath{};
    ADMBasicSuite mADMBasic{};
    ADMDialogSuite mADMDialog{};
    ADMItemSuite mADMItem{};
    ADMListSuite mADMList{};
    ADMEntrySuite mADMEntry{};
    ADMHierarchyListSuite mADMHierarchyList{};
    ADMListEntrySuite mADMListEntry{};
    ADMNotifierSuite mADMNotifier{};
    ADMTrackerSuite mADMTracker{};
    ADMIconSuite mADMIcon{};
    ADMDrawerSuite mADMDrawer{};
    std::map<std::string, const void*> mTables;
};

// The acquisition order the kit promises: the order of the suites in kit/Suites.h.
const std::vector<std::string>& suiteOrder();

} // namespace kittest
