#include "copy_check.h"
#include "window_failure.h"
#include "window_file_not_found.h"
#include "window_folder_not_found.h"
#include "window_main.h"
#include "window_no_version.h"
#include "windows_success.h"

#include "gui/application.h"
#include "gui/errors.h"

using gui::FolderItem;

namespace {

const QString kBundleName = QStringLiteral("Marigold.aip");
const QString kApplicationPrefix = QStringLiteral("Adobe Illustrator ");
const QString kApplicationCS51 = QStringLiteral("Adobe Illustrator CS5.1");
const QString kPluginsFolder = QStringLiteral("Plug-ins.localized");
const QString kFiltersFolder = QStringLiteral("Illustrator Filters.localized");
const QString kVersionWithFallback = QStringLiteral("CS5");

// The filters folder inside the named application folder. A missing step gives nothing, and any
// use of nothing after it raises MissingObjectError.
FolderItem filtersFolder(const QString& applicationName) {
    return FolderItem::applicationsFolder()
        .child(applicationName)
        .child(kPluginsFolder)
        .child(kFiltersFolder);
}

// "Not found" is the only answer a missing step can give; any other error belongs to the caller.
bool filtersFolderExists(const QString& applicationName) {
    FolderItem candidate;
    try {
        candidate = filtersFolder(applicationName);
    } catch (const gui::MissingObjectError&) {
        return false;
    }
    return !candidate.isNothing() && candidate.exists();
}

// Marks the copy of one press as running while it lives. The copy lets the event loop run, so
// Install can be pressed again meanwhile; a copy started then would write into the one still
// running and report its outcome while that one goes on.
class CopyRunning {
public:
    CopyRunning() { running_ = true; }
    ~CopyRunning() { running_ = false; }
    CopyRunning(const CopyRunning&) = delete;
    CopyRunning& operator=(const CopyRunning&) = delete;

    static bool now() { return running_; }

private:
    static inline bool running_ = false;
};

} // namespace

void windowMain::buttonInstall_Action(QPushButton* /*button*/) {
    // A press while a copy runs is ignored: the copy reports its own outcome when it ends.
    if (CopyRunning::now()) {
        return;
    }
    bool usedFallback = false;
    const FolderItem source = FolderItem::fromPath(kBundleName);

    if (!checkRadios()) {
        windowNoVersion::instance()->showNonModal();
        return;
    }
    const QString version = getSelectedVersion();

    if (source.isNothing() || !source.exists()) {
        windowFileNotFound::instance()->showNonModal();
        return;
    }

    bool found = bFolderExists(version);
    if (QString::compare(version, kVersionWithFallback) == 0 && !found) {
        found = bFolderExists51();
        usedFallback = true;
    }
    if (!found) {
        windowFolderNotFound::instance()->showNonModal();
        return;
    }

    const FolderItem destination =
        filtersFolder(usedFallback ? kApplicationCS51 : kApplicationPrefix + version)
            .child(kBundleName);
    // A filters "folder" that is a file passes the folder test, but nothing can be made inside it.
    if (destination.isNothing()) {
        windowFailure::instance()->showNonModal();
        return;
    }

    // Success means this press copied the whole tree; a destination left by an earlier install
    // proves nothing about this one. The bundle may also have changed while it was copied, in ways
    // a folder-by-folder copy cannot follow (a parent folder swapped, an entry removed ahead of the
    // one being copied), so what the destination holds is checked against what the bundle holds
    // now.
    bool copied = false;
    {
        const CopyRunning running;
        copied = CopyFolder(source, destination) && holdsCopyOf(destination, source);
    }
    if (copied) {
        windowsSuccess::instance()->showNonModal();
    } else {
        windowFailure::instance()->showNonModal();
    }
}

bool windowMain::bFolderExists(const QString& version) const {
    return filtersFolderExists(kApplicationPrefix + version);
}

bool windowMain::bFolderExists51() const {
    return filtersFolderExists(kApplicationCS51);
}

bool windowMain::CopyFolder(const FolderItem& source, const FolderItem& destination) {
    if (!source.isFolder()) {
        return false;
    }
    // A folder that cannot be listed fails before anything is made for it: an empty copy of it
    // would pass for a whole one.
    source.count();
    if (source.lastErrorCode() != 0) {
        return false;
    }
    // Entries go into the folder made here; when it cannot be made they would land beside it.
    if (!destination.createAsFolder()) {
        return false;
    }
    bool copiedAll = true;
    for (qint32 i = 1; i <= source.count(); ++i) {
        const FolderItem entry = source.item(i);
        // The child of the folder made above, not of its path: whatever is put at that path
        // meanwhile, a link above all, nothing is written anywhere but into that folder.
        const FolderItem target = destination.child(entry.name());
        // A link is copied as a link and never followed: one that points at ".." or outside the
        // bundle would pull whole trees into the copy.
        const bool copied = entry.isFolder() && !entry.isLink() ? CopyFolder(entry, target)
                                                                : entry.copyFileTo(target);
        copiedAll = copiedAll && copied;
        gui::Application::yield();
    }
    // The count read before each entry ends the loop early when the folder can no longer be listed.
    return copiedAll && source.lastErrorCode() == 0;
}
