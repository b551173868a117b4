// The plug-in object's life: allocation, start-up (About item, Window item, notifiers) and
// shut-down.
#include "MgdPlugin.h"

#include "MgdAbout.h"
#include "MgdExportPopup.h"
#include "MgdMakerPages.h"
#include "MgdNotifierTable.h"
#include "MgdPanel.h"
#include "MgdPrintLayout.h"
#include "MgdPrintPopup.h"
#include "MgdSetEdit.h"
#include "MgdSetNew.h"
#include "MgdSetRename.h"
#include "MgdWeb.h"

#include "kit/AboutMenu.h"
#include "kit/Suites.h"
#include "kit/UnicodeString.h"

#include "sdk/ErrorCodes.h"
#include <cstring>

// Ties the notifier type table to kMgdNotifierCount at compile time, so RegisterNotifiers and
// Notify, which walk mNotifiers by that count, index the table only within its length; a table of
// another length stops the build.
static_assert(sizeof(kMgdNotifierTypes) / sizeof(kMgdNotifierTypes[0]) == kMgdNotifierCount);

// SetGlobal is the only code here that assigns this pointer, and nothing in this file clears it
// again.
Plugin* gPlugin = nullptr;

namespace {
constexpr const char* kPluginName = "Marigold";
constexpr const char* kAboutGroup = "VeltaneAboutGroup";
constexpr const char* kAboutSubmenuText = "About Marigold";
constexpr const char* kAboutItemText = "Marigold...";
// This group name is both what AddWindowMenuItem looks for among the host's existing groups and
// the group its new item is added under, so a group by this name from another plug-in means no
// item is added.
constexpr const char* kWindowGroup = "VeltaneWindowGroup";
constexpr const char* kWindowMenuGroup = "Tool Palettes";
constexpr const char* kWindowItemText = "Marigold";
constexpr int32_t kWindowItemOptions = 3;
} // namespace

Plugin* AllocatePlugin(SPPluginRef pluginRef) {
    // The host's allocator answers null rather than throwing; then no object is made.
    return new MgdPlugin(pluginRef);
}

MgdPlugin::MgdPlugin(SPPluginRef pluginRef) : Plugin(pluginRef) {
    // strncpy fills the rest of the buffer with zero bytes.
    std::strncpy(fPluginName, kPluginName, kMaxStringLength);
}

// The panel and the holders belong to ShutdownPlugin, never to the destructor.
MgdPlugin::~MgdPlugin() = default;

// Each step runs only when every step before it succeeded, and the first error is what the host
// receives; so a failed About item leaves the Window item and the notifiers unadded.
ASErr MgdPlugin::StartupPlugin(SPInterfaceMessage* message) {
    ASErr error = Plugin::StartupPlugin(message);
    if (error != kNoErr) {
        return error;
    }
    error = SDKAboutPluginsHelper::AddAboutPluginsMenuItem(message, kAboutGroup,
                                                           ai::UnicodeString(kAboutSubmenuText),
                                                           kAboutItemText, &mAboutMenuItem);
    if (error != kNoErr) {
        return error;
    }
    error = AddWindowMenuItem();
    if (error != kNoErr) {
        return error;
    }
    return RegisterNotifiers();
}

// Another of the maker's plug-ins may already have made the Window group; then the panel
// gets no Window item of its own.
ASErr MgdPlugin::AddWindowMenuItem() {
    int32_t count = 0;
    ASErr error = sAIMenu->CountMenuGroups(&count);
    if (error != kNoErr) {
        return error;
    }
    // The groups are walked from last to first, and any one named kWindowGroup ends the search; on
    // that way out mWindowMenuItem is not set here, and CheckWindowMenuItem skips a null item.
    for (int32_t index = count - 1; index >= 0; --index) {
        AIMenuGroup group = nullptr;
        error = sAIMenu->GetNthMenuGroup(index, &group);
        if (error != kNoErr) {
            return error;
        }
        const char* name = nullptr;
        error = sAIMenu->GetMenuGroupName(group, &name);
        if (error != kNoErr) {
            return error;
        }
        // A group the host names null is passed over rather than handed to strcmp.
        if (name != nullptr && std::strcmp(name, kWindowGroup) == 0) {
            return kNoErr;
        }
    }
    // `text` must stay alive until AddMenuItemZString returns, because `data` holds only the
    // pointer that as_ASUnicode gives.
    const ai::UnicodeString text(kWindowItemText);
    const AIPlatformAddMenuItemDataUS data{kWindowMenuGroup, text.as_ASUnicode()};
    return sAIMenu->AddMenuItemZString(fPluginRef, kWindowGroup, &data, kWindowItemOptions,
                                       &mWindowMenuItem);
}

// Slot n of mNotifiers gets type n of kMgdNotifierTypes; Notify passes that same n to
// PanelNotifier. The first failure stops the loop, so every later slot is left unregistered.
ASErr MgdPlugin::RegisterNotifiers() {
    for (int index = 0; index < kMgdNotifierCount; ++index) {
        const ASErr error = sAINotifier->AddNotifier(fPluginRef, kMgdNotifierOwner,
                                                     kMgdNotifierTypes[index], &mNotifiers[index]);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

// Each pointer is nulled after its delete, so no later call can delete the same object twice. The
// base shut-down runs last.
ASErr MgdPlugin::ShutdownPlugin(SPInterfaceMessage* message) {
    DeleteHolders();
    delete mPanel;
    mPanel = nullptr;
    MgdForgetMakerPages();
    return Plugin::ShutdownPlugin(message);
}

// Deleting a null pointer does nothing, so this also works after ApplicationStarted stopped
// partway through.
void MgdPlugin::DeleteHolders() {
    delete mSetNew;
    mSetNew = nullptr;
    delete mSetEdit;
    mSetEdit = nullptr;
    delete mSetRename;
    mSetRename = nullptr;
    delete mPrintPopup;
    mPrintPopup = nullptr;
    delete mExportPopup;
    mExportPopup = nullptr;
    delete mPrintLayout;
    mPrintLayout = nullptr;
    delete mAbout;
    mAbout = nullptr;
    delete mWeb;
    mWeb = nullptr;
}

ASErr MgdPlugin::SetGlobal(Plugin* plugin) {
    gPlugin = plugin;
    return kNoErr;
}
