/*
 * Keeps the server state in namespace-level variables that one ServerConnection sets up and tears
 * down. The client is reached only through HttpClient. Log and SetProxy work whether or not a
 * client exists.
 */
#include "common/ServerConnection.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <memory>

namespace server {
namespace {

std::unique_ptr<ServerClient> client;

} // namespace

QString ApiUrl;
QString ApiToken;
QStringList *ComLog = nullptr;

ServerConnection::ServerConnection() {
    platform::randomize();
    ComLog = nullptr;
    // A second connection would replace the client here and free the first one.
    client = std::make_unique<ServerClient>();
    ApiUrl = builtInApiUrl();
    ApiToken.clear();
}

ServerConnection::~ServerConnection() {
    client.reset();
    ApiUrl.clear();
    ApiToken.clear();
}

ServerClient *HttpClient() {
    return client.get();
}

QString builtInApiUrl() {
    return QStringLiteral("https://adventskalender.example.org/2016/api.php");
}

void Log(const QString &text) {
    if (!ComLog)
        return;
    const QDateTime moment = platform::clock::toDateTime(platform::clock::now());
    ComLog->append(QLatin1Char('[') + moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) +
                   QStringLiteral("] ") + text);
}

bool SetProxy(const QString &host, const QString &user, const QString &pass, int port) {
    Log(host.isEmpty() ? QStringLiteral("ClearProxy") : QStringLiteral("SetProxy"));
    // With no live client there is nothing to configure, but the call still counts as done.
    if (!client)
        return true;
    if (host.isEmpty())
        client->clearProxy();
    else
        client->useProxy(host, port, user, pass);
    return true;
}

} // namespace server
