// Installing a bundle of 2000 files in nested folders: the installer's own flow, pressed through
// its Install button, against `cp -r` of the same tree into the same kind of filters folder on the
// same disk. Both are timed by the wall clock, since cp works in a process of its own.

#include "app.h"
#include "start_up.h"
#include "window_main.h"

#include "gui/folder_item.h"
#include "gui/window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kTopFolders = 10;
constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 20;
constexpr int kFileSize = 1024;

const QString kFilters =
    QStringLiteral("Adobe Illustrator CS3/Plug-ins.localized/Illustrator Filters.localized");

// A program folder holding the bundle and an Applications folder with CS3 installed.
class Workspace {
public:
    Workspace() {
        const QDir root(root_.path());
        root.mkpath(QStringLiteral("program"));
        root.mkpath(QStringLiteral("Applications/") + kFilters);
        const QByteArray contents(kFileSize, 'm');
        for (int top = 0; top < kTopFolders; ++top) {
            for (int sub = 0; sub < kSubFolders; ++sub) {
                const QString folder =
                    QStringLiteral("%1/Contents/part%2/group%3").arg(bundle()).arg(top).arg(sub);
                QDir().mkpath(folder);
                for (int file = 0; file < kFilesPerFolder; ++file) {
                    QFile out(QStringLiteral("%1/file%2.dat").arg(folder).arg(file));
                    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != kFileSize) {
                        std::abort();
                    }
                }
            }
        }
    }

    QString program() const { return root_.filePath(QStringLiteral("program")); }
    QString applications() const { return root_.filePath(QStringLiteral("Applications")); }
    QString bundle() const { return program() + QStringLiteral("/Marigold.aip"); }
    QString destination() const {
        return applications() + QLatin1Char('/') + kFilters + QStringLiteral("/Marigold.aip");
    }

private:
    QTemporaryDir root_;
};

void InstallFlow(benchmark::State& state) {
    Workspace workspace;
    gui::FolderItem::setProgramFolder(workspace.program());
    qputenv("APPLICATIONS_DIR", QFile::encodeName(workspace.applications()));
    openMainWindow();
    windowMain* mainWindow = windowMain::instance();
    mainWindow->radioCS3()->click();

    for (auto _ : state) {
        state.PauseTiming();
        QDir(workspace.destination()).removeRecursively();
        gui::Window::destroyAll();
        mainWindow = windowMain::instance();
        mainWindow->radioCS3()->click();
        state.ResumeTiming();

        mainWindow->buttonInstall()->click();
    }
    const bool succeeded = gui::Window::openWindows().size() == 2 &&
                           QFileInfo::exists(workspace.destination() +
                                             QStringLiteral("/Contents/part9/group9/file19.dat"));
    gui::Window::destroyAll();
    gui::FolderItem::setProgramFolder({});
    if (!succeeded) {
        state.SkipWithError("the install did not report success with the whole tree copied");
    }
}

void CopyWithCp(benchmark::State& state) {
    Workspace workspace;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(workspace.destination()).removeRecursively();
        state.ResumeTiming();

        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), workspace.bundle(),
                                                     workspace.destination()}) != 0) {
            state.SkipWithError("cp -r failed");
            break;
        }
    }
}

BENCHMARK(InstallFlow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
