// libFuzzer target: arbitrary bytes as the settings file, loaded the way the program loads it
// at start-up (read with limits, parsed, values converted, proxy applied), then released.
#include "common/ServerConnection.h"
#include "common/USettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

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
    const TAppSettings settings(h.program, h.folder.path());
    return 0;
}
