// libFuzzer target: arbitrary bytes as the settings file, loaded the way the program loads it at
// start-up (read with limits, parsed, values converted, proxy applied), then changed and saved
// as a modifying save would, and loaded again: what was saved must read back to the same values.
#include "common/ServerConnection.h"
#include "common/USettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>

namespace {

struct Harness {
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<server::ServerConnection> connection;
    QTemporaryDir folder;
    QString program;
};

Harness &harness() {
    static Harness h;
    return h;
}

auto values(const TAppSettings &s) {
    return std::make_tuple(s.UserName, s.ProxyPort, s.ProxyHost, s.ProxyPass, s.ProxyUser, s.Anonym,
                           s.TarvoRef, s.UserToken, s.Solved, s.UseProxy, server::ApiUrl,
                           server::ApiToken);
}

using Values = decltype(values(std::declval<const TAppSettings &>()));

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    Harness &h = harness();
    h.app = std::make_unique<QCoreApplication>(*argc, *argv);
    h.connection = std::make_unique<server::ServerConnection>();
    // The portable marker keeps the file in the fuzzer's own folder.
    h.program = QDir(h.folder.path()).filePath(QStringLiteral("advent"));
    QFile marker(h.program + QStringLiteral(".portable"));
    return marker.open(QIODevice::WriteOnly) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Harness &h = harness();
    QFile file(h.program + QStringLiteral(".ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    server::ApiUrl = server::builtInApiUrl();
    Values saved;
    {
        TAppSettings settings(h.program, h.folder.path());
        // Marked as changed, so the destructor writes every value back.
        settings.Modified = true;
        saved = values(settings);
    }
    server::ApiUrl = server::builtInApiUrl();
    const TAppSettings reloaded(h.program, h.folder.path());
    if (values(reloaded) != saved) {
        std::fputs("saved settings read back differently\n", stderr);
        std::abort();
    }
    return 0;
}
