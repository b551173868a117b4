// Installing a bundle: the installer's own flow, pressed through its Install button, against
// `cp -r` of the same tree into the same kind of filters folder on the same disk, for three trees
// of 1 KiB files: 2000 files in nested folders, 5000 files in one flat folder, and the same flat
// folder dated an hour ahead of the clock, as an archive made on a machine whose clock runs ahead
// unpacks it. The install runs twice over: as usual, and where no folder can be watched for
// changes, as when the user's inotify queues are all taken. All are timed by the wall clock, since
// cp works in a process of its own. Repetitions (9 unless --benchmark_repetitions says otherwise)
// are interleaved, and the ratio of the medians is printed at the end.

#include "app.h"
#include "start_up.h"
#include "window_main.h"

#include "fixtures/TempFolder.h"
#include "gui/folder_item.h"
#include "gui/folder_listing.h"
#include "gui/window.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFileSize = 1024;

struct Shape {
    const char* name;
    int topFolders;       // 0: every file directly in the bundle folder
    int subFolders;       // in each top folder
    int filesPerFolder;   // in each innermost folder
    const char* lastFile; // relative to the bundle, proves the whole tree arrived
    bool datedAhead;      // the bundle folder's times an hour ahead of the clock
};

const Shape kNested{"nested bundle, 2000 files in 110 folders", 10,   10, 20,
                    "Contents/part9/group9/file19.dat",         false};
const Shape kFlat{"flat folder, 5000 files", 0, 0, 5000, "file4999.dat", false};
const Shape kFlatAhead{"flat folder, 5000 files, dated ahead", 0, 0, 5000, "file4999.dat", true};

const QString kFilters =
    QStringLiteral("Adobe Illustrator CS3/Plug-ins.localized/Illustrator Filters.localized");

// A program folder holding the bundle and an Applications folder with CS3 installed.
class Workspace {
public:
    explicit Workspace(const Shape& shape) {
        const QDir root(this->root());
        root.mkpath(QStringLiteral("program"));
        root.mkpath(QStringLiteral("Applications/") + kFilters);
        if (shape.topFolders == 0) {
            writeFiles(bundle(), shape.filesPerFolder);
            if (shape.datedAhead) {
                dateAhead(bundle());
            }
            return;
        }
        for (int top = 0; top < shape.topFolders; ++top) {
            for (int sub = 0; sub < shape.subFolders; ++sub) {
                writeFiles(
                    QStringLiteral("%1/Contents/part%2/group%3").arg(bundle()).arg(top).arg(sub),
                    shape.filesPerFolder);
            }
        }
    }

    QString root() const { return QString::fromStdString(root_.path().string()); }
    QString program() const { return root() + QStringLiteral("/program"); }
    QString applications() const { return root() + QStringLiteral("/Applications"); }
    QString bundle() const { return program() + QStringLiteral("/Marigold.aip"); }
    QString destination() const {
        return applications() + QLatin1Char('/') + kFilters + QStringLiteral("/Marigold.aip");
    }

private:
    static void dateAhead(const QString& folder) {
        timespec ahead{};
        ::clock_gettime(CLOCK_REALTIME, &ahead);
        ahead.tv_sec += 3600;
        const timespec times[2] = {ahead, ahead};
        if (::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) != 0) {
            std::abort();
        }
    }

    static void writeFiles(const QString& folder, int files) {
        const QByteArray contents(kFileSize, 'm');
        QDir().mkpath(folder);
        for (int file = 0; file < files; ++file) {
            QFile out(QStringLiteral("%1/file%2.dat").arg(folder).arg(file));
            if (!out.open(QIODevice::WriteOnly) || out.write(contents) != kFileSize) {
                std::abort();
            }
        }
    }

    fixtures::TempFolder root_{"mgd-bench-install"};
};

void InstallFlow(benchmark::State& state, const Shape& shape) {
    Workspace workspace(shape);
    gui::FolderItem::setProgramFolder(workspace.program());
    qputenv("APPLICATIONS_DIR", QFile::encodeName(workspace.applications()));
    windowMain* mainWindow = nullptr;

    for (auto _ : state) {
        state.PauseTiming();
        QDir(workspace.destination()).removeRecursively();
        gui::Window::destroyAll();
        openMainWindow();
        mainWindow = windowMain::instance();
        mainWindow->radioCS3()->click();
        state.ResumeTiming();

        mainWindow->buttonInstall()->click();
    }
    const bool succeeded =
        gui::Window::openWindows().size() == 2 &&
        QFileInfo::exists(workspace.destination() + QLatin1Char('/') + shape.lastFile);
    gui::Window::destroyAll();
    gui::FolderItem::setProgramFolder({});
    if (!succeeded) {
        state.SkipWithError("the install did not report success with the whole tree copied");
    }
}

int refuseWatch(int /*queue*/, const std::string& /*folder*/, std::uint32_t /*changes*/) {
    errno = EMFILE;
    return -1;
}

void InstallFlowUnwatched(benchmark::State& state, const Shape& shape) {
    const gui::FolderListing::StartWatch previous = gui::FolderListing::setStartWatch(&refuseWatch);
    InstallFlow(state, shape);
    gui::FolderListing::setStartWatch(previous);
}

void CopyWithCp(benchmark::State& state, const Shape& shape) {
    Workspace workspace(shape);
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

void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(InstallFlow, nested, kNested)->Apply(configure);
BENCHMARK_CAPTURE(CopyWithCp, nested, kNested)->Apply(configure);
BENCHMARK_CAPTURE(InstallFlowUnwatched, nested, kNested)->Apply(configure);
BENCHMARK_CAPTURE(InstallFlow, flat, kFlat)->Apply(configure);
BENCHMARK_CAPTURE(CopyWithCp, flat, kFlat)->Apply(configure);
BENCHMARK_CAPTURE(InstallFlowUnwatched, flat, kFlat)->Apply(configure);
BENCHMARK_CAPTURE(InstallFlow, flatAhead, kFlatAhead)->Apply(configure);
BENCHMARK_CAPTURE(CopyWithCp, flatAhead, kFlatAhead)->Apply(configure);
BENCHMARK_CAPTURE(InstallFlowUnwatched, flatAhead, kFlatAhead)->Apply(configure);

// The console report, keeping each benchmark's median wall time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" || run.repetitions <= 1) {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        std::printf("\nInstall against cp -r, medians of the same run, %u cores:\n",
                    std::thread::hardware_concurrency());
        for (const auto& [key, shape] :
             {std::pair{"nested", &kNested}, {"flat", &kFlat}, {"flatAhead", &kFlatAhead}}) {
            for (const auto& [flow, watching] :
                 {std::pair{"InstallFlow/", "watched"}, {"InstallFlowUnwatched/", "unwatched"}}) {
                const auto install = medians_.find(std::string(flow) + key);
                const auto cp = medians_.find(std::string("CopyWithCp/") + key);
                if (install == medians_.end() || cp == medians_.end() || cp->second <= 0) {
                    continue;
                }
                std::printf("  %-42s %-9s install %8.1f ms   cp -r %7.1f ms   ratio %.2f\n",
                            shape->name, watching, install->second, cp->second,
                            install->second / cp->second);
            }
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    // Interleaved repetitions spread the machine's changing load over both sides of each ratio.
    // Given before the caller's own arguments, these are defaults that a later flag overrides.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=9";
    arguments.insert(arguments.begin() + 1, {interleave, repetitions});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
