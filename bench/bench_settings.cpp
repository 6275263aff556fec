// Start-up share of the server connection and the settings store: creating the HTTP client and
// reading, parsing and applying a typical settings file, median of many runs.
#include "bench/BenchReport.h"
#include "common/ServerConnection.h"
#include "common/USettings.h"
#include "platform/Application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 201;

const QByteArray typicalFile = "[General]\nUserName=Kläre\nUseProxy=1\nProxyHost=proxy.local\n"
                               "ProxyPort=3128\nProxyUser=anna\nProxyPass=geheim\n\n"
                               "[2016]\nTarvoRef=R-17\nAnonym=0\nUserToken=f00d\nSolved=3\n";

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    const QTemporaryDir config;
    // Points the config location at the temporary folder before any settings object exists, so the
    // settings object can find the file written below there instead of the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QFile file(QDir(config.path()).filePath(QStringLiteral("Dovevadavudedidaredi.ini")));
    // A failed open or a short write ends the run with 1, so no timings are printed for a missing
    // or partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(typicalFile) != typicalFile.size())
        return 1;
    // Closing flushes the file before the first settings object reads it.
    file.close();

    std::vector<double> connection;
    std::vector<double> both;
    // The timer is never restarted within a run, so each entry in both also counts the connection
    // that was built before the settings.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const server::ServerConnection serverConnection;
        // nsecsElapsed is in nanoseconds, so dividing by 1e3 gives microseconds: 2500 ns becomes
        // 2.5 us.
        connection.push_back(timer.nsecsElapsed() / 1e3);
        // Both objects are destroyed when the iteration ends, after the second reading, so their
        // teardown is never timed.
        const TAppSettings settings;
        both.push_back(timer.nsecsElapsed() / 1e3);
    }
    std::printf("server connection and settings at start-up, median of %d runs\n", runs);
    // The first run is printed next to the median because it alone pays the one-time start-up
    // costs.
    std::printf("  connection (HTTP client):          %7.1f us  (first run %7.1f us)\n",
                bench::median(connection), connection.front());
    std::printf("  connection + settings file loaded: %7.1f us  (first run %7.1f us)\n",
                bench::median(both), both.front());
    return 0;
}
