#pragma once

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QString>

// The HTTP client of the server connection: Qt's access manager plus the user-agent text that
// every request and every proxy tunnel carries. Creating it opens no connection.
class ServerClient : public QNetworkAccessManager {
public:
    ServerClient();

    static QString userAgent();

    // A request to the address that carries the client's user-agent text.
    QNetworkRequest request(const QUrl &url) const;

    // An HTTP proxy with Basic authentication; the tunnel request carries the user-agent too.
    void useProxy(const QString &host, int port, const QString &user, const QString &pass);
    void clearProxy();
};
