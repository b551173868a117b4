/*
 * Implements the test host declared alongside. One FakeHost registers itself in a file-level
 * pointer, and the static FakeSuites functions installed in its suite tables reach it through
 * current(). The constructor fills the function slots, seeds two menu groups and keys every suite
 * table by "name/version", which acquire looks up when the kit asks for a suite. Each hook records
 * the request in the host's public observation fields and answers from its private control fields,
 * so a test sets controls before the kit runs and reads the records afterwards. Allocated blocks
 * stay tracked until they are freed or the host ends, and dialogs stay owned by the host after
 * destruction so that later use is caught.
 */
#include "FakeHost.h"

#include "macos/CoreFoundation.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace kittest {

namespace {
// The one host alive: set by the constructor, cleared by the destructor, read by current().
FakeHost* gCurrent = nullptr;
}

// Static functions with the signatures the suite tables expect; as a friend of FakeHost they read
// its private controls and write its records.
struct FakeSuites {
    static FakeHost& host() { return FakeHost::current(); }

    // Builds the same "name/version" key as the constructor, so a request for version 2 of a suite
    // registered only as version 1 misses and yields kNotFoundErr. The refused name is checked
    // before the lookup, so refusal wins even for a registered suite. Neither a refusal nor a miss
    // is recorded in acquired.
    static ASErr acquire(const char* name, int32_t version, const void** suite) {
        FakeHost& h = host();
        const std::string key = std::string(name) + "/" + std::to_string(version);
        if (h.mRefusedSuite == name) {
            return h.mRefusalCode;
        }
        const auto table = h.mTables.find(key);
        if (table == h.mTables.end()) {
            return kNotFoundErr;
        }
        h.acquired.push_back(name);
        *suite = table->second;
        return kNoErr;
    }

    // Records every release by name whatever the version and never fails; nothing checks it
    // against acquired.
    static ASErr release(const char* name, int32_t) {
        host().released.push_back(name);
        return kNoErr;
    }

    // The out pointer is cleared first, so a refused request leaves null behind.
    static ASErr allocate(std::size_t size, void** block) {
        FakeHost& h = host();
        *block = nullptr;
        if (h.mFailAllocations) {
            return kOutOfMemoryErr;
        }
        // Searches the freed blocks newest first for one at least as large as the request. With 64
        // then 16 bytes freed, a request for 10 gets the 16-byte block and a request for 32 gets
        // the 64-byte one.
        const auto reusable = std::find_if(h.mFreedBlocks.rbegin(), h.mFreedBlocks.rend(),
                                           [&](const auto& freed) { return freed.second >= size; });
        if (reusable != h.mFreedBlocks.rend()) {
            *block = reusable->first;
            // The reused block keeps its original size rather than the requested one, so a later
            // free parks it again with its full capacity.
            h.mLiveBlocks[*block] = reusable->second;
            // std::next(reverse).base() is the forward iterator of the same element, which erase
            // needs.
            h.mFreedBlocks.erase(std::next(reusable).base());
            return kNoErr;
        }
        *block = std::malloc(size);
        h.mLiveBlocks[*block] = size;
        return kNoErr;
    }

    // Null is accepted silently. A pointer that is not currently live, whether never allocated
    // here or already freed, yields kBadParameterErr, so a second free of the same block is
    // reported.
    static ASErr freeBlock(void* block) {
        FakeHost& h = host();
        if (block == nullptr) {
            return kNoErr;
        }
        const auto live = h.mLiveBlocks.find(block);
        if (live == h.mLiveBlocks.end()) {
            return kBadParameterErr;
        }
        // With reuse on, the block stays allocated and moves to the free list, so its address can
        // be handed out again.
        if (h.mReuseFreedBlocks) {
            h.mFreedBlocks.emplace_back(block, live->second);
        } else {
            std::free(block);
        }
        h.mLiveBlocks.erase(live);
        return kNoErr;
    }

    // The name is copied into pluginName, so tests can read it after the caller's buffer is gone.
    static ASErr setPluginName(SPPluginRef, const char* name) {
        host().pluginName = name;
        return kNoErr;
    }

    // Handles are 1-based positions in notifiers: the first registration gets 1 and the second 2,
    // computed before the push so each handle equals its new index plus one.
    static ASErr addNotifier(SPPluginRef, const char* name, const char* type,
                             AINotifierHandle* notifier) {
        FakeHost& h = host();
        *notifier = reinterpret_cast<AINotifierHandle>(h.notifiers.size() + 1);
        h.notifiers.push_back({name, type, *notifier});
        return kNoErr;
    }

    // Only the operation the test selected fails, with the chosen code; a selected code of kNoErr
    // means no failure. Callers return before changing any state.
    static bool failing(const char* operation, ASErr* code) {
        FakeHost& h = host();
        *code = h.mFailingMenuCall == operation ? h.mMenuFailure : kNoErr;
        return *code != kNoErr;
    }

    // The group must already be known, whether seeded, added by the test or made by
    // addMenuGroupAsSubMenu. The item text is copied up to its terminating zero so tests can
    // compare it later.
    static ASErr addMenuItem(SPPluginRef, const char* key, const AIPlatformAddMenuItemDataUS* data,
                             int32_t options, AIMenuItemHandle* item) {
        FakeHost& h = host();
        if (ASErr code; failing("AddMenuItemZString", &code)) {
            return code;
        }
        if (std::find(h.menuGroups.begin(), h.menuGroups.end(), data->groupName) ==
            h.menuGroups.end()) {
            return kBadParameterErr;
        }
        std::u16string text;
        for (const ASUnicode* unit = data->itemText; *unit != 0; ++unit) {
            text += static_cast<char16_t>(*unit);
        }
        // Handles follow itemHandle: the item at index 0 gets handle 1.
        h.menuItems.push_back({key, data->groupName, text, options});
        *item = FakeHost::itemHandle(h.menuItems.size() - 1);
        return kNoErr;
    }

    // Group names must be unique. The parent handle becomes an item index by subtracting one,
    // undoing itemHandle. The returned group is its 1-based position, so with the two seeded
    // groups the first submenu gets group 3.
    static ASErr addMenuGroupAsSubMenu(const char* name, int32_t, AIMenuItemHandle parent,
                                       AIMenuGroup* group) {
        FakeHost& h = host();
        if (ASErr code; failing("AddMenuGroupAsSubMenu", &code)) {
            return code;
        }
        if (std::find(h.menuGroups.begin(), h.menuGroups.end(), name) != h.menuGroups.end()) {
            return kBadParameterErr;
        }
        h.menuGroups.push_back(name);
        h.submenuParents[name] = reinterpret_cast<std::size_t>(parent) - 1;
        *group = reinterpret_cast<AIMenuGroup>(h.menuGroups.size());
        return kNoErr;
    }

    static ASErr countMenuGroups(int32_t* count) {
        if (ASErr code; failing("CountMenuGroups", &code)) {
            return code;
        }
        *count = static_cast<int32_t>(host().menuGroups.size());
        return kNoErr;
    }

    // Valid indices run from 0 to count minus 1; the handle is the index plus one, matching what
    // addMenuGroupAsSubMenu hands out.
    static ASErr getNthMenuGroup(int32_t index, AIMenuGroup* group) {
        if (index < 0 || index >= static_cast<int32_t>(host().menuGroups.size())) {
            return kBadParameterErr;
        }
        *group = reinterpret_cast<AIMenuGroup>(static_cast<std::size_t>(index) + 1);
        return kNoErr;
    }

    // A null group wraps to the largest size_t after subtracting one and is refused. The returned
    // pointer stays valid only until menuGroups changes.
    static ASErr getMenuGroupName(AIMenuGroup group, const char** name) {
        const auto index = reinterpret_cast<std::size_t>(group) - 1;
        if (index >= host().menuGroups.size()) {
            return kBadParameterErr;
        }
        *name = host().menuGroups[index].c_str();
        return kNoErr;
    }

    // Decodes through the Core Foundation stand-in; invalid UTF-8 is refused here, which the
    // kit only has to pass on.
    static ASErr convert(const char* text, int32_t byteCount, int32_t encoding,
                         const ASUnicode** units, int32_t* count) {
        // Every requested encoding is recorded, even a refused one. Only the platform encoding,
        // read as UTF-8, and the Roman one, read as ISO Latin-1, are accepted.
        FakeHost& h = host();
        h.conversionEncodings.push_back(encoding);
        if (encoding != kAIPlatformCharacterEncoding && encoding != kAIRomanCharacterEncoding) {
            return kBadParameterErr;
        }
        // Exactly byteCount bytes are copied, so the input need not be terminated; an embedded
        // zero ends what CFStringCreateWithCString sees.
        const std::string bytes(text, static_cast<std::size_t>(byteCount));
        CFStringRef string = CFStringCreateWithCString(kCFAllocatorDefault, bytes.c_str(),
                                                       encoding == kAIPlatformCharacterEncoding
                                                           ? kCFStringEncodingUTF8
                                                           : kCFStringEncodingISOLatin1);
        if (string == nullptr) {
            return kBadParameterErr;
        }
        // The units live in mConverted, so the pointer handed out stays valid only until the next
        // conversion.
        h.mConverted.assign(static_cast<std::size_t>(CFStringGetLength(string)), 0);
        CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)),
                              h.mConverted.data());
        CFRelease(string);
        *units = h.mConverted.data();
        *count = static_cast<int32_t>(h.mConverted.size());
        return kNoErr;
    }

    static ASErr exists(const char* path, ASBoolean resolveLinks, ASBoolean* exists) {
        FakeHost& h = host();
        // Each query is recorded before the failure check, so a failed query still shows up in
        // existsQueries.
        h.existsQueries.emplace_back(path, resolveLinks);
        if (h.existsError != kNoErr) {
            return h.existsError;
        }
        // Passing error selects the non-throwing overloads. With resolveLinks the link target must
        // exist; without it a dangling link still counts, because symlink_status looks at the link
        // itself.
        std::error_code error;
        *exists = resolveLinks ? std::filesystem::exists(path, error)
                               : std::filesystem::symlink_status(path, error).type() !=
                                     std::filesystem::file_type::not_found;
        return kNoErr;
    }

    // The host owns every dialog. The unique_ptr keeps each FakeDialog at a fixed address, so the
    // pointer used as its reference stays valid as more dialogs are added.
    static FakeDialog* newDialog(const char* name, int32_t resID, void* userData) {
        auto dialog = std::make_unique<FakeDialog>();
        dialog->name = name;
        dialog->resID = resID;
        dialog->userData = userData;
        host().dialogs.push_back(std::move(dialog));
        return host().dialogs.back().get();
    }

    // The init procedure runs before Create returns, with the dialog already registered, and its
    // result is kept for tests; the dialog stays open whatever init returns.
    static ADMDialogRef create(SPPluginRef, const char* name, int32_t resID, int32_t,
                               ADMDialogInitProc init, void* userData, int32_t) {
        FakeDialog* dialog = newDialog(name, resID, userData);
        dialog->initResult = init(FakeHost::refOf(dialog));
        return FakeHost::refOf(dialog);
    }

    static int32_t runModal(const char* name, int32_t resID, ADMDialogInitProc init,
                            void* userData) {
        FakeDialog* dialog = newDialog(name, resID, userData);
        dialog->initResult = init(FakeHost::refOf(dialog));
        // The answer is modalAnswer only when init succeeded, 0 otherwise. The dialog is destroyed
        // in both cases before returning, so its destroy procedure has run by the time the kit
        // sees the answer.
        const int32_t answer = dialog->initResult == kNoErr ? host().modalAnswer : 0;
        host().destroyDialog(FakeHost::refOf(dialog));
        return answer;
    }

    // Both modal forms ignore their extra arguments and share runModal.
    static int32_t modal(SPPluginRef, const char* name, int32_t resID, int32_t,
                         ADMDialogInitProc init, void* userData, int32_t) {
        return runModal(name, resID, init, userData);
    }

    static int32_t popupModal(SPPluginRef, const char* name, int32_t resID, ADMDialogInitProc init,
                              void* userData, int32_t) {
        return runModal(name, resID, init, userData);
    }

    // Every dialog call other than creation passes through here. A destroyed dialog is still owned
    // by the host, so its flag can be read, and using it or a null reference throws logic_error.
    static FakeDialog& live(ADMDialogRef dialog) {
        FakeDialog* fake = FakeHost::dialogOf(dialog);
        if (fake == nullptr || fake->destroyed) {
            throw std::logic_error("the kit used a dialog that is gone");
        }
        return *fake;
    }
};

FakeHost::FakeHost() {
    // The throw comes before gCurrent is set, leaving the first host registered and in use.
    if (gCurrent != nullptr) {
        throw std::logic_error("one fake host at a time");
    }
    gCurrent = this;
    mBasic.AcquireSuite = FakeSuites::acquire;
    mBasic.ReleaseSuite = FakeSuites::release;
    mBasic.AllocateBlock = FakeSuites::allocate;
    mBasic.FreeBlock = FakeSuites::freeBlock;

    mPlugins.SetPluginName = FakeSuites::setPluginName;
    mNotifier.AddNotifier = FakeSuites::addNotifier;
    mMenu.AddMenuItemZString = FakeSuites::addMenuItem;
    mMenu.AddMenuGroupAsSubMenu = FakeSuites::addMenuGroupAsSubMenu;
    mMenu.CountMenuGroups = FakeSuites::countMenuGroups;
    mMenu.GetNthMenuGroup = FakeSuites::getNthMenuGroup;
    mMenu.GetMenuGroupName = FakeSuites::getMenuGroupName;
    mUnicodeString.ConvertFromEncoding = FakeSuites::convert;
    mFilePath.Exists = FakeSuites::exists;

    mADMDialog.Create = FakeSuites::create;
    mADMDialog.Modal = FakeSuites::modal;
    mADMDialog.PopupModal = FakeSuites::popupModal;
    // Lambdas without captures convert to the plain function pointers the table holds; like
    // FakeSuites, they find the host through current().
    mADMDialog.Destroy = [](ADMDialogRef dialog) { FakeHost::current().destroyDialog(dialog); };
    mADMDialog.GetUserData = [](ADMDialogRef dialog) { return FakeSuites::live(dialog).userData; };
    mADMDialog.SetUserData = [](ADMDialogRef dialog, void* data) {
        FakeSuites::live(dialog).userData = data;
    };
    mADMDialog.SetDrawProc = [](ADMDialogRef dialog, ADMDialogDrawProc proc) {
        FakeSuites::live(dialog).draw = proc;
    };
    mADMDialog.SetNotifyProc = [](ADMDialogRef dialog, ADMDialogNotifyProc proc) {
        FakeSuites::live(dialog).notify = proc;
    };
    mADMDialog.SetTrackProc = [](ADMDialogRef dialog, ADMDialogTrackProc proc) {
        FakeSuites::live(dialog).track = proc;
    };
    mADMDialog.SetDestroyProc = [](ADMDialogRef dialog, ADMDialogDestroyProc proc) {
        FakeSuites::live(dialog).destroy = proc;
    };
    mADMDialog.DefaultDraw = [](ADMDialogRef dialog, ADMDrawerRef) {
        ++FakeSuites::live(dialog).defaultDraws;
    };
    mADMDialog.DefaultNotify = [](ADMDialogRef dialog, ADMNotifierRef) {
        ++FakeSuites::live(dialog).defaultNotifies;
    };
    mADMDialog.DefaultTrack = [](ADMDialogRef dialog, ADMTrackerRef) -> ASBoolean {
        ++FakeSuites::live(dialog).defaultTracks;
        return true;
    };

    // Notifier and tracker references are read as pointers to FakeNotifier and FakeTracker objects
    // a test builds, with no lookup or liveness check.
    mADMNotifier.IsNotifierType = [](ADMNotifierRef notifier, const char* type) -> ASBoolean {
        return reinterpret_cast<FakeNotifier*>(notifier)->type == type;
    };
    mADMNotifier.GetItem = [](ADMNotifierRef notifier) {
        return reinterpret_cast<FakeNotifier*>(notifier)->item;
    };
    mADMTracker.GetAction = [](ADMTrackerRef tracker) {
        return reinterpret_cast<FakeTracker*>(tracker)->action;
    };
    mADMTracker.GetPoint = [](ADMTrackerRef tracker, ADMPoint* point) {
        *point = reinterpret_cast<FakeTracker*>(tracker)->point;
    };
    // True when any of the given bits is set: modifiers 0b101 tested with 0b100 gives true.
    mADMTracker.TestModifier = [](ADMTrackerRef tracker, int32_t modifier) -> ASBoolean {
        return (reinterpret_cast<FakeTracker*>(tracker)->modifiers & modifier) != 0;
    };
    mADMTracker.Abort = [](ADMTrackerRef tracker) {
        reinterpret_cast<FakeTracker*>(tracker)->aborted = true;
    };

    // Two groups exist before the kit runs, so GetNthMenuGroup(0) names About and menu items can
    // use either group at once.
    menuGroups = {"About", "Tool Palettes"};

    const std::pair<sdk::SuiteId, const void*> tables[] = {
        {sdk::kSPAccessSuite, &mAccess},
        {sdk::kSPPluginsSuite, &mPlugins},
        {sdk::kAIContextSuite, &mContext},
        {sdk::kAINotifierSuite, &mNotifier},
        {sdk::kAIMenuSuite, &mMenu},
        {sdk::kAIDocumentListSuite, &mDocumentList},
        {sdk::kAIDocumentSuite, &mDocument},
        {sdk::kAIDictionarySuite, &mDictionary},
        {sdk::kAILayerSuite, &mLayer},
        {sdk::kAIArtSuite, &mArt},
        {sdk::kAIPlacedSuite, &mPlaced},
        {sdk::kAIRasterSuite, &mRaster},
        {sdk::kAIActionManagerSuite, &mActionManager},
        {sdk::kAIUserSuite, &mUser},
        {sdk::kAIFoldersSuite, &mFolders},
        {sdk::kAIPreferenceSuite, &mPreference},
        {sdk::kAIFileFormatSuite, &mFileFormat},
        {sdk::kAIUndoSuite, &mUndo},
        {sdk::kAIUnicodeStringSuite, &mUnicodeString},
        {sdk::kAIFilePathSuite, &mFilePath},
        {sdk::kADMBasicSuite, &mADMBasic},
        {sdk::kADMDialogSuite, &mADMDialog},
        {sdk::kADMItemSuite, &mADMItem},
        {sdk::kADMListSuite, &mADMList},
        {sdk::kADMEntrySuite, &mADMEntry},
        {sdk::kADMHierarchyListSuite, &mADMHierarchyList},
        {sdk::kADMListEntrySuite, &mADMListEntry},
        {sdk::kADMNotifierSuite, &mADMNotifier},
        {sdk::kADMTrackerSuite, &mADMTracker},
        {sdk::kADMIconSuite, &mADMIcon},
        {sdk::kADMDrawerSuite, &mADMDrawer},
    };
    // A later entry with the same name and version would overwrite an earlier one.
    for (const auto& [id, table] : tables) {
        mTables[std::string(id.name) + "/" + std::to_string(id.version)] = table;
    }
}

// Frees every block still live or parked on the free list, so blocks the kit leaked do not outlive
// the host, then unregisters it.
FakeHost::~FakeHost() {
    for (auto& [block, size] : mLiveBlocks) {
        std::free(block);
    }
    for (auto& [block, size] : mFreedBlocks) {
        std::free(block);
    }
    gCurrent = nullptr;
}

// Every suite hook starts here; calling one with no host alive throws instead of dereferencing
// null.
FakeHost& FakeHost::current() {
    if (gCurrent == nullptr) {
        throw std::logic_error("no fake host");
    }
    return *gCurrent;
}

// The kit's destroy procedure runs while the dialog still counts as live, so it may call back into
// the dialog suite; only afterwards is the dialog marked destroyed, and a second destroy throws
// through live().
void FakeHost::destroyDialog(ADMDialogRef dialog) {
    FakeDialog& fake = FakeSuites::live(dialog);
    if (fake.destroy != nullptr) {
        fake.destroy(dialog);
    }
    fake.destroyed = true;
}

const std::vector<std::string>& suiteOrder() {
    // Built once on first call and returned by reference; the names are written out by hand, in
    // the same order as the constructor's table.
    static const std::vector<std::string> order = {
        "SP Access Suite",         "SP Plug-ins Suite",
        "AI Context Suite",        "AI Notifier Suite",
        "AI Menu Suite",           "AI Document List Suite",
        "AI Document Suite",       "AI Dictionary Suite",
        "AI Layer Suite",          "AI Art Suite",
        "AI Placed Suite",         "AI Raster Suite",
        "AI Action Manager Suite", "AI User Suite",
        "AI Folders Suite",        "AI Preference Suite",
        "AI File Format Suite",    "AI Undo Suite",
        "AI Unicode String Suite", "AI File Path Suite",
        "ADM Basic Suite",         "ADM Dialog Suite",
        "ADM Item Suite",          "ADM List Suite",
        "ADM Entry Suite",         "ADM Hierarchy List Suite",
        "ADM List Entry Suite",    "ADM Notifier Suite",
        "ADM Tracker Suite",       "ADM Icon Suite",
        "ADM Drawer Suite"};
    return order;
}

} // namespace kittest
