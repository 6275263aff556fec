#pragma once

#include "common/ServerClient.h"

#include <QString>
#include <QStringList>

// The process-wide state for talking to the season's server interface: the HTTP client, the
// interface address, the user's token and the communication log. The settings store configures
// it at start-up; this program sends no request and gives the log no target.
namespace server {

// Lives from start-up to shutdown, one per process. Starting seeds the program-wide random
// generator, creates the HTTP client and sets the built-in address and an empty token; ending
// frees the client and clears the strings.
class ServerConnection {
public:
    ServerConnection();
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;
};

// The client while a ServerConnection lives, null otherwise.
ServerClient *HttpClient();

QString builtInApiUrl();

extern QString ApiUrl;
extern QString ApiToken;
// Target of the communication log; none is assigned in this program.
extern QStringList *ComLog;

// Appends "[yyyy-mm-dd hh:nn:ss.zzz] text" to the log when it has a target.
void Log(const QString &text);

// Sets an HTTP proxy with Basic authentication, or clears the proxy when the host is empty.
// The log names the action only, never the credentials.
bool SetProxy(const QString &host, const QString &user, const QString &pass, int port);

} // namespace server
