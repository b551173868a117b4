// The plug-in object: every message of the host reaches it. It adds the About and Window
// menu items and registers the notifiers at start-up, makes the dialog holders and the panel
// when the application has started, forwards the document and layer notifiers to the panel,
// and carries the glue through which the panel reaches the dialog holders.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/Plugin.h"
#include "sdk/Messages.h"

#include <cstdint>

class MgdAbout;
class MgdExportPopup;
class MgdPanel;
class MgdPrintLayout;
class MgdPrintPopup;
class MgdSetEdit;
class MgdSetNew;
class MgdSetRename;
class MgdWeb;

inline constexpr int kMgdNotifierCount = 10;

class MgdPlugin : public Plugin {
public:
    explicit MgdPlugin(SPPluginRef pluginRef);
    ~MgdPlugin() override;
    MgdPlugin(const MgdPlugin&) = delete;
    MgdPlugin& operator=(const MgdPlugin&) = delete;

    ASErr StartupPlugin(SPInterfaceMessage* message) override;
    ASErr ShutdownPlugin(SPInterfaceMessage* message) override;
    ASErr SetGlobal(Plugin* plugin) override;
    ASErr Notify(AINotifierMessage* message) override;
    ASErr GoMenuItem(AIMenuMessage* message) override;

    // Glue: each forwards to one holder and answers what it answers. The SetDialogPrefs_
    // operations hand the holders mPanel, which is why the panel is stored before its window
    // is made.
    void SetDialogPrefs_SetNew();
    void SetDialogPrefs_SetEdit();
    void SetDialogPrefs_SetRename();
    void SetDialogPrefs_PrintPopup();
    void SetDialogPrefs_ExportPopup();
    void SetDialogPrefs_PrintLayout();
    int32_t DoModalPrefs_SetNew();
    int32_t DoModalPrefs_SetEdit();
    int32_t DoModalPrefs_SetRename();
    int32_t DoModalPrefs_PrintPopup();
    int32_t DoModalPrefs_ExportPopup();
    int32_t DoModalPrefs_PrintLayout();
    int32_t DoModalPrefs_Web();
    ASErr CloseModal_PrintPopup();
    ASErr CloseModal_ExportPopup();
    ASErr MouseMovedDown_PrintPopup();
    ASErr MouseMovedDown_ExportPopup();

private:
    ASErr AddWindowMenuItem();
    ASErr RegisterNotifiers();
    ASErr ApplicationStarted(AINotifierMessage* message);
    ASErr PanelNotifier(int index, AINotifierHandle notifier);
    void CheckWindowMenuItem();
    void DeleteHolders();
    // The kit's report that the host destroyed the panel window and the panel with it.
    static void PanelDeletedByHost(BaseADMDialog* panel, void* plugin);

    AIMenuItemHandle mWindowMenuItem = nullptr;
    AIMenuItemHandle mAboutMenuItem = nullptr;
    AINotifierHandle mNotifiers[kMgdNotifierCount] = {};
    MgdPanel* mPanel = nullptr;
    MgdSetNew* mSetNew = nullptr;
    MgdSetEdit* mSetEdit = nullptr;
    MgdSetRename* mSetRename = nullptr;
    MgdPrintPopup* mPrintPopup = nullptr;
    MgdExportPopup* mExportPopup = nullptr;
    MgdPrintLayout* mPrintLayout = nullptr;
    MgdAbout* mAbout = nullptr;
    MgdWeb* mWeb = nullptr;
};

// The plug-in object while it is started, else null. Set only through MgdPlugin::SetGlobal.
extern Plugin* gPlugin;

// gPlugin as the plug-in object it always is, or null.
inline MgdPlugin* MgdThePlugin() {
    return static_cast<MgdPlugin*>(gPlugin);
}
