// make bench: the game's figures, each measured beside its reference in one run. Figures from a
// shared or busy machine are noisy, so every figure is the median of several rounds.

#include "core/Bas_Time.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "shell/Bas_File_Access.h"
#include "support/fullCareer.h"
#include "support/recorderDesktop.h"
#include "world/Bas_Target_Generation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The data folder beside the bench program, seen from another program folder.
bool linkDataFolder(const QString& programFolder)
{
    const QString data = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath()) + QStringLiteral("/id");
    return QFile::link(data, programFolder + QStringLiteral("/id"));
}

struct SaveLoadFigures {
    double saveLoad;
    double raw;
    qint64 tvrBytes;
    qint64 mskBytes;
};

// Save_Game and Load_Game of a full career, against writing and reading the same bytes with QFile.
SaveLoadFigures measureSaveLoad(const QString& base, int rounds)
{
    QTemporaryDir dir(base + QStringLiteral("/zerolith-bench-XXXXXX"));
    if (!dir.isValid() || !linkDataFolder(dir.path()))
        return {};
    Bas_File_Access::setProgramFolder(dir.path());
    Bas_Target_Generation::reloadWordList();
    QDir().mkpath(dir.filePath(QStringLiteral("saved")));
    const QString tvr = dir.filePath(QStringLiteral("saved/Nyx.tvr"));
    const QString msk = dir.filePath(QStringLiteral("saved/Nyx.msk"));

    fillFullCareer(Game());
    Bas_Save_Load_1::Save_Game();
    QFile tvrFile(tvr), mskFile(msk);
    tvrFile.open(QIODevice::ReadOnly);
    mskFile.open(QIODevice::ReadOnly);
    const QByteArray tvrBytes = tvrFile.readAll();
    const QByteArray mskBytes = mskFile.readAll();
    tvrFile.close();
    mskFile.close();

    const QString rawTvr = dir.filePath(QStringLiteral("saved/raw.tvr"));
    const QString rawMsk = dir.filePath(QStringLiteral("saved/raw.msk"));
    auto raw = [&] {
        for (const auto& [path, bytes] : {std::pair{rawTvr, tvrBytes}, std::pair{rawMsk, mskBytes}}) {
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.close();
        }
        for (const QString& path : {rawTvr, rawMsk}) {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            volatile qsizetype size = in.readAll().size();
            (void)size;
        }
    };
    auto saveLoad = [&] {
        Bas_Save_Load_1::Save_Game();
        Bas_Save_Load_1::Load_Game(tvr);
    };

    std::vector<double> saveLoadTimes, rawTimes;
    for (int round = 0; round < rounds; ++round) {
        // Side by side, so that a busy moment of the machine weighs on both.
        rawTimes.push_back(millisecondsOf(raw));
        saveLoadTimes.push_back(millisecondsOf(saveLoad));
        Game().DataList = Game().LoadedDataList;
    }
    Bas_File_Access::setProgramFolder(QString());
    Bas_Target_Generation::reloadWordList();
    return {median(saveLoadTimes), median(rawTimes), tvrBytes.size(), mskBytes.size()};
}

// One game year of clock ticks, headless, with the test desktop recording what the rules ask.
double measureGameYear(RecorderDesktop& recorder)
{
    constexpr int minutesPerDay = 24 * 60;
    fillFullCareer(Game());
    Bas_Target_Generation::reloadWordList();
    return millisecondsOf([&] {
        for (int day = 0; day < 365; ++day) {
            for (int minute = 0; minute < minutesPerDay; ++minute)
                Bas_Time::Advance_Clock();
            recorder.calls.clear();   // what a day recorded, dropped so memory stays flat
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 15);
    RecorderDesktop recorder;
    setDesktop(&recorder);

    std::printf("%-44s %14s %22s %8s %s\n", "Figure", "Measured", "Reference", "Ratio", "Goal");
    const struct {
        const char* name;
        QString base;
    } places[] = {
        {"save + load of a full career, disk", qEnvironmentVariable("BENCH_DISK_DIR", QDir::homePath())},
        {"save + load of a full career, tmpfs", QStringLiteral("/dev/shm")},
    };
    for (const auto& place : places) {
        if (!QFileInfo(place.base).isDir())
            continue;
        const SaveLoadFigures f = measureSaveLoad(place.base, rounds);
        if (f.raw <= 0) {
            std::printf("%-44s %14s\n", place.name, "(no folder)");
            continue;
        }
        std::printf("%-44s %11.2f ms %10.2f ms QFile I/O %7.1fx 3x or less (files of %lld and %lld bytes)\n",
                    place.name, f.saveLoad, f.raw, f.saveLoad / f.raw, static_cast<long long>(f.tvrBytes),
                    static_cast<long long>(f.mskBytes));
    }

    std::vector<double> years;
    for (int run = 0; run < 3; ++run)
        years.push_back(measureGameYear(recorder));
    std::printf("%-44s %12.3f s %22s %8s under 0.3 s (median of 3)\n", "525,600 clock ticks (one game year)",
                median(years) / 1000, "-", "-");

    setDesktop(nullptr);
    return 0;
}
