/*
 * Checks the process-wide state that a server::ServerConnection provides while it lives: the HTTP
 * client, the API address and token, the log target and the proxy. init makes a fresh connection
 * for each test. cleanup drops the log target, destroys the connection and restores the system
 * clock, so no test sees another's proxy, log or fixed time. The last test uses LoopbackProxy, a
 * local TCP server that speaks just enough HTTP to ask for Basic credentials and record them. It
 * checks that SetProxy's host, port, credentials and user-agent text reach the wire.
 */
#include "common/ServerConnection.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

namespace {

// Every request and the proxy must carry this user-agent text; where headers are raw, it is
// compared as Latin-1 bytes.
const QString userAgent = QStringLiteral("Mozilla/3.0 (Compatible; Indy Library)");

// A proxy on the loopback interface: it asks for Basic credentials and keeps the header block
// of the first request that brings them.
class LoopbackProxy : public QObject {
public:
    LoopbackProxy() {
        // Listening without a port lets the system pick a free one, which port() reports for
        // SetProxy.
        server_.listen(QHostAddress::LocalHost);
        // Each new socket is served on every readyRead, since a header block may arrive in several
        // pieces.
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    quint16 port() const { return server_.serverPort(); }

    // Header lines of the request that carried credentials, names in lower case.
    QMap<QByteArray, QByteArray> authorizedHeaders;
    // Stays empty until credentials arrive; the test polls on it.
    QByteArray authorizedRequestLine;

private:
    void serve(QTcpSocket *socket) {
        // Bytes are gathered per socket until the blank line that ends the header block; before
        // that, serve returns and waits for more.
        QByteArray &pending = pending_[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = pending.left(end).split('\n');
        QMap<QByteArray, QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
        }
        if (headers.contains("proxy-authorization")) {
            // Only the first authorized request is kept; later ones do not overwrite it.
            if (authorizedRequestLine.isEmpty()) {
                authorizedRequestLine = lines.first().trimmed();
                authorizedHeaders = headers;
            }
            // Once credentials were seen, the request is refused after being recorded; nothing is
            // forwarded.
            socket->write(
                "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            // Without credentials the answer is a 407 with a Basic challenge, which makes the
            // client send the request again with a Proxy-Authorization header.
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"advent\"\r\n"
                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
        }
        // Every reply closes the connection, so this socket's buffer is dropped.
        pending_.remove(socket);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> pending_;
};

} // namespace

class ServerConnectionTest : public QObject {
    Q_OBJECT
private slots:
    // The connection itself fills in the client, the address and the token.
    void init() { connection_.emplace(); }

    void cleanup() {
        // The log target is cleared first, since tests point it at a local list that is gone once
        // the test returns.
        server::ComLog = nullptr;
        connection_.reset();
        platform::clock::useSystemClock();
    }

    void startsWithTheBuiltInAddressAnEmptyTokenAndNoProxy() {
        QVERIFY(server::HttpClient());
        QCOMPARE(server::ApiUrl, server::builtInApiUrl());
        QVERIFY(server::ApiUrl.startsWith(QStringLiteral("https://")));
        QVERIFY(server::ApiUrl.endsWith(QStringLiteral("/api.php")));
        QCOMPARE(server::ApiToken, QString());
        QCOMPARE(server::ComLog, nullptr);
        QCOMPARE(server::HttpClient()->proxy().type(), QNetworkProxy::NoProxy);
    }

    void endsWithoutClientAndStrings() {
        server::ApiToken = QStringLiteral("abc");
        // Destroying the connection clears the client and both strings, including a token set in
        // the meantime.
        connection_.reset();
        QCOMPARE(server::HttpClient(), nullptr);
        QCOMPARE(server::ApiUrl, QString());
        QCOMPARE(server::ApiToken, QString());
    }

    void seedsTheGeneratorFromTheClock() {
        connection_.reset();
        // With a fixed clock the performance counter is known, so the seed taken when the
        // connection is created can be compared with the counter cast to 32 bits.
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 1), QTime(8, 0)));
        platform::clock::advanceMs(4321);
        connection_.emplace();
        QCOMPARE(platform::randomSeed(),
                 static_cast<std::uint32_t>(platform::clock::performanceCounter()));
    }

    void requestsCarryTheUserAgent() {
        const QNetworkRequest request = server::HttpClient()->request(QUrl(server::ApiUrl));
        QCOMPARE(request.header(QNetworkRequest::UserAgentHeader).toString(), userAgent);
        QCOMPARE(request.url(), QUrl(server::builtInApiUrl()));
    }

    void logLineCarriesTheTime() {
        QStringList log;
        server::ComLog = &log;
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 1), QTime(8, 5, 3, 7)));
        // An empty host clears the proxy and logs one line, stamped with the fixed time to the
        // millisecond.
        server::SetProxy(QString(), QString(), QString(), 8080);
        QCOMPARE(log, QStringList{QStringLiteral("[2016-12-01 08:05:03.007] ClearProxy")});
    }

    void logWithoutTargetWritesNothing() {
        QStringList log;
        // With no target set, this line is dropped and not kept for later.
        server::Log(QStringLiteral("SetProxy"));
        server::ComLog = &log;
        server::Log(QStringLiteral("ClearProxy"));
        QCOMPARE(log.size(), 1);
        QVERIFY(log.first().endsWith(QStringLiteral("] ClearProxy")));
    }

    void setProxySetsAndClears() {
        QStringList log;
        server::ComLog = &log;
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(18, 0)));
        QVERIFY(server::SetProxy(QStringLiteral("proxy.local"), QStringLiteral("anna"),
                                 QStringLiteral("geheim"), 3128));
        const QNetworkProxy set = server::HttpClient()->proxy();
        QCOMPARE(set.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(set.hostName(), QStringLiteral("proxy.local"));
        QCOMPARE(set.port(), 3128);
        QCOMPARE(set.user(), QStringLiteral("anna"));
        QCOMPARE(set.password(), QStringLiteral("geheim"));
        // The proxy carries the user-agent text as a raw header, so the proxy exchange sends it
        // too.
        QCOMPARE(set.rawHeader("User-Agent"), userAgent.toLatin1());

        // An empty host clears whatever the other arguments say.
        QVERIFY(
            server::SetProxy(QString(), QStringLiteral("anna"), QStringLiteral("geheim"), 3128));
        QCOMPARE(server::HttpClient()->proxy(), QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(log, (QStringList{QStringLiteral("[2016-12-24 18:00:00.000] SetProxy"),
                                   QStringLiteral("[2016-12-24 18:00:00.000] ClearProxy")}));
    }

    // The proxy settings reach the wire: the request goes through a proxy on the loopback
    // interface, which sees the Basic credentials and the user-agent text.
    void requestGoesThroughTheProxyWithCredentials() {
        LoopbackProxy proxy;
        server::SetProxy(QStringLiteral("127.0.0.1"), QStringLiteral("anna"),
                         QStringLiteral("geheim"), proxy.port());
        ServerClient *client = server::HttpClient();
        // The reply is owned here and aborted once the proxy has seen credentials, so no request
        // is left pending after the test.
        std::unique_ptr<QNetworkReply> reply(client->get(client->request(QUrl(server::ApiUrl))));
        // Waits up to 5 s for the 407 and the retry with credentials.
        QTRY_VERIFY_WITH_TIMEOUT(!proxy.authorizedRequestLine.isEmpty(), 5000);
        reply->abort();

        // The address is https, so the client asks the proxy for a CONNECT tunnel to port 443
        // instead of sending the request through it.
        QCOMPARE(proxy.authorizedRequestLine,
                 QByteArray("CONNECT adventskalender.example.org:443 HTTP/1.1"));
        // Basic credentials are the user name and password joined by a colon, in Base64.
        QCOMPARE(proxy.authorizedHeaders.value("proxy-authorization"),
                 "Basic " + QByteArray("anna:geheim").toBase64());
        QCOMPARE(proxy.authorizedHeaders.value("user-agent"), userAgent.toLatin1());
    }

private:
    // Optional, so that init and cleanup can create and destroy the connection around each test.
    std::optional<server::ServerConnection> connection_;
};

ADVENT_TEST_MAIN(ServerConnectionTest)
#include "tst_server_connection.moc"
