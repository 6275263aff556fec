/*
 * Builds the manager with no proxy and stamps the same user-agent text on each request it builds
 * and on the tunnel request of any proxy it sets.
 */
#include "common/ServerClient.h"

ServerClient::ServerClient() {
    // Starts without a proxy, so the manager connects directly until a proxy is named.
    clearProxy();
}

QString ServerClient::userAgent() {
    return QStringLiteral("Mozilla/3.0 (Compatible; Indy Library)");
}

QNetworkRequest ServerClient::request(const QUrl &url) const {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    return request;
}

void ServerClient::useProxy(const QString &host, int port, const QString &user,
                            const QString &pass) {
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port), user, pass);
    proxy.setRawHeader("User-Agent", userAgent().toLatin1());
    setProxy(proxy);
}

void ServerClient::clearProxy() {
    // No proxy at all: a direct connection, as without settings.
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}
