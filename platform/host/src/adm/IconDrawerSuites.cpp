// ADM Icon Suite and ADM Drawer Suite: icons from the bundle's resources, and what a draw
// procedure may ask of its drawer.
#include "adm/Suites.h"

#include <algorithm>

namespace host::adm {

namespace {

// Returns null when there is no live desktop, when the plugin's resources cannot be had, or when
// they hold no icon with this ID; that last case is also reported as misuse. Otherwise it makes an
// Icon owned by the desktop's icon list and returns its handle. The name and the last argument are
// ignored.
ADMIconRef GetFromResource(SPPluginRef plugin, const char*, int32_t iconID, int32_t) {
    static constexpr const char* kOperation = "ADM Icon Suite GetFromResource";
    Desktop* desktop = liveDesktop();
    if (!desktop)
        return nullptr;
    const auto resources = desktop->resources(plugin, kOperation);
    if (!resources)
        return nullptr;
    if (!resources->icons.count(iconID)) {
        desktop->misuse(kOperation, "no icon resource " + std::to_string(iconID));
        return nullptr;
    }
    desktop->icons.push_back(std::make_unique<Icon>(*desktop, plugin, iconID));
    return desktop->icons.back()->ref();
}

// The icon is found through its handle first, so a stale handle does nothing; erasing its owning
// pointer from the desktop's list destroys it.
void Destroy(ADMIconRef icon) {
    Icon* i = object<Icon>(icon, "ADM Icon Suite Destroy");
    if (!i)
        return;
    auto& icons = i->desktop.icons;
    icons.erase(
        std::find_if(icons.begin(), icons.end(), [&](const auto& p) { return p.get() == i; }));
}

ADMDialogRef GetDialog(ADMDrawerRef drawer) {
    Drawer* d = object<Drawer>(drawer, "ADM Drawer Suite GetDialog");
    if (!d)
        return nullptr;
    // The drawer keeps the dialog as a handle, not a pointer, and looks it up again, so a dialog
    // gone since then yields null.
    Dialog* dialog = d->desktop.find<Dialog>(reinterpret_cast<void*>(d->dialog));
    return dialog ? dialog->ref() : nullptr;
}

void GetBoundsRect(ADMDrawerRef drawer, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Drawer Suite GetBoundsRect";
    Drawer* d = object<Drawer>(drawer, kOperation);
    if (d && present(rect, kOperation, "rectangle"))
        *rect = d->rect;
}

} // namespace

// Built once on first call; every call returns the same table.
const ADMIconSuite& iconSuite() {
    static const ADMIconSuite suite{GetFromResource, Destroy};
    return suite;
}

const ADMDrawerSuite& drawerSuite() {
    static const ADMDrawerSuite suite{GetDialog, GetBoundsRect};
    return suite;
}

} // namespace host::adm
