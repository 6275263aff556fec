/*
 * Checks TAppSettings and settingsfile: where the settings file is found, how each key is read and
 * handed on to the server connection, and when and how the file is written back. It also checks
 * that damaged, foreign or unreadable files give defaults and are left untouched. Each test has a
 * fresh ServerConnection and temporary folder. load() reads for the program path "advent" in that
 * folder, with the folder itself as the configuration folder, so iniPath() is the file read and
 * written. A modified TAppSettings writes its file when destroyed, which is why many tests close a
 * block or use a temporary before reading the file back.
 */
#include "common/ServerConnection.h"
#include "common/SettingsFile.h"
#include "common/USettings.h"
#include "platform/Clock.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or removes an environment variable for as long as it lives.
class ScopedVariable {
public:
    // Saves the old value, or nullopt when the variable was unset, so the destructor can remove a
    // variable that was unset instead of leaving it empty.
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // tzset makes the C library reread TZ, so a time-zone change applies to every local-time
    // conversion made afterwards.
    void set(const std::optional<QByteArray> &value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
        ::tzset();
    }

    const char *name_;
    std::optional<QByteArray> old_;
};

// The file name used in a configuration folder or, without one, beside the program; portable mode
// uses the program's own base name instead.
const QString iniName = QStringLiteral("Dovevadavudedidaredi.ini");

// A failed QVERIFY returns from this helper only; the failure is recorded and the calling test
// keeps running.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// lstat describes the path itself, not what a link points to; the result is 0 when the path cannot
// be examined. The mode includes the file type bits, which is why callers mask with 0777.
int fileMode(const QString &path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode) : 0;
}

// An empty result means either an empty file or one that could not be opened.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value a key was read into, by the key's name; the address and token as the connection
// holds them.
QVariant loadedValue(const TAppSettings &settings, const QString &key) {
    // The address and token come from the server globals, not from the settings; a key missing
    // here gives an invalid QVariant, whose text is empty.
    const QHash<QString, QVariant> values{
        {QStringLiteral("UserName"), settings.UserName},
        {QStringLiteral("ProxyHost"), settings.ProxyHost},
        {QStringLiteral("ProxyPort"), settings.ProxyPort},
        {QStringLiteral("ProxyUser"), settings.ProxyUser},
        {QStringLiteral("ProxyPass"), settings.ProxyPass},
        {QStringLiteral("UseProxy"), settings.UseProxy},
        {QStringLiteral("APIURL"), server::ApiUrl},
        {QStringLiteral("TarvoRef"), settings.TarvoRef},
        {QStringLiteral("Anonym"), settings.Anonym},
        {QStringLiteral("UserToken"), settings.UserToken},
        {QStringLiteral("ApiToken"), server::ApiToken},
        {QStringLiteral("Solved"), settings.Solved},
    };
    return values.value(key);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The connection comes first, since loading settings sets its proxy, address and token.
        connection_.emplace();
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void cleanup() {
        // The connection is destroyed before the folder, which clears the globals it set.
        connection_.reset();
        folder_.reset();
    }

    // Each row puts the program in prog/, may drop a marker file beside it, and names the expected
    // file relative to the temporary root.
    void location_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("withConfigFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("portable") << "advent-calendar"
                                  << "advent-calendar.portable" << true
                                  << "prog/advent-calendar.ini";
        // The marker and the file name replace the program's extension: advent.bin looks for
        // advent.portable and gives advent.ini.
        QTest::newRow("portable, extension replaced")
            << "advent.bin"
            << "advent.portable" << true << "prog/advent.ini";
        QTest::newRow("configuration folder") << "advent-calendar"
                                              << "" << true << "cfg/" + iniName;
        // A marker for another base name does not count, so the configuration folder is used.
        QTest::newRow("marker of another program") << "advent-calendar"
                                                   << "other.portable" << true << "cfg/" + iniName;
        // Without a configuration folder, the file goes beside the program under the fixed name.
        QTest::newRow("no configuration folder") << "advent-calendar"
                                                 << "" << false << "prog/" + iniName;
    }
    void location() {
        QFETCH(QString, program);
        QFETCH(QString, marker);
        QFETCH(bool, withConfigFolder);
        QFETCH(QString, expected);
        const QDir root(folder_->path());
        QVERIFY(root.mkpath(QStringLiteral("prog")));
        if (!marker.isEmpty())
            writeFile(root.filePath(QStringLiteral("prog/") + marker), QByteArray());
        const QString config = withConfigFolder ? root.filePath(QStringLiteral("cfg")) : QString();
        // An empty string for the configuration folder means there is none.
        QCOMPARE(settingsfile::location(root.filePath(QStringLiteral("prog/") + program), config),
                 root.filePath(expected));
    }

    void portableFileIsRead() {
        const QDir dir(folder_->path());
        writeFile(dir.filePath(QStringLiteral("advent-calendar.portable")), QByteArray());
        writeFile(dir.filePath(QStringLiteral("advent-calendar.ini")),
                  "[General]\nUserName=Beside\n");
        QVERIFY(dir.mkpath(QStringLiteral("cfg")));
        writeFile(dir.filePath(QStringLiteral("cfg/") + iniName), "[General]\nUserName=Config\n");
        // Both files exist; the one beside the portable marker wins.
        const TAppSettings settings(dir.filePath(QStringLiteral("advent-calendar")),
                                    dir.filePath(QStringLiteral("cfg")));
        QCOMPARE(settings.UserName, QStringLiteral("Beside"));
    }

    void configurationFolderFollowsXdgConfigHome() {
        const QTemporaryDir config;
        // An absolute XDG_CONFIG_HOME is used directly as the configuration folder, with iniName
        // straight inside it.
        const ScopedVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        writeFile(QDir(config.path()).filePath(iniName), "[General]\nUserName=Xaver\n");
        const TAppSettings settings;
        QCOMPARE(settings.FileName, QDir(config.path()).filePath(iniName));
        QCOMPARE(settings.UserName, QStringLiteral("Xaver"));
    }

    // A relative or missing folder does not count; without any the program's folder holds the
    // file. "-" stands for an unset variable, "<tmp>" for a temporary folder.
    void configurationFolderFollowsTheXdgRules_data() {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        const QString program = QCoreApplication::applicationDirPath() + "/" + iniName;
        QTest::newRow("absolute") << "<tmp>/cfg"
                                  << "<tmp>/home"
                                  << "<tmp>/cfg/" + iniName;
        // A relative XDG_CONFIG_HOME is ignored, and HOME/.config is used instead.
        QTest::newRow("relative") << "cfg"
                                  << "<tmp>/home"
                                  << "<tmp>/home/.config/" + iniName;
        QTest::newRow("empty") << ""
                               << "<tmp>/home"
                               << "<tmp>/home/.config/" + iniName;
        QTest::newRow("unset") << "-"
                               << "<tmp>/home"
                               << "<tmp>/home/.config/" + iniName;
        // Once HOME too is unset, empty or relative, no configuration folder is left, and the file
        // goes to the program's own folder.
        QTest::newRow("HOME unset") << "-"
                                    << "-" << program;
        QTest::newRow("HOME empty") << ""
                                    << "" << program;
        QTest::newRow("HOME relative") << "-"
                                       << "home" << program;
        QTest::newRow("both relative") << "cfg"
                                       << "home" << program;
        // An absolute XDG_CONFIG_HOME needs no HOME.
        QTest::newRow("absolute without HOME") << "<tmp>/cfg"
                                               << "-"
                                               << "<tmp>/cfg/" + iniName;
    }
    void configurationFolderFollowsTheXdgRules() {
        QFETCH(QString, configHome);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        // "-" unsets the variable; any other text sets it, with <tmp> replaced by the temporary
        // folder.
        const auto value = [this](const QString &text) -> std::optional<QByteArray> {
            if (text == QLatin1String("-"))
                return std::nullopt;
            return QFile::encodeName(QString(text).replace("<tmp>", folder_->path()));
        };
        const ScopedVariable configHomeVariable("XDG_CONFIG_HOME", value(configHome));
        const ScopedVariable homeVariable("HOME", value(home));
        // The default TAppSettings is built after both variables are set; they are restored when
        // the test returns.
        QCOMPARE(TAppSettings().FileName, QString(expected).replace("<tmp>", folder_->path()));
    }

    // The wall-clock time, also on the days the clocks change.
    void logLineCarriesTheLocalTime_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("line");
        QTest::newRow("December") << QDate(2016, 12, 1) << "[2016-12-01 08:05:03.007] ClearProxy";
        QTest::newRow("clocks go back")
            << QDate(2016, 10, 30) << "[2016-10-30 08:05:03.007] ClearProxy";
        QTest::newRow("clocks go forward")
            << QDate(2016, 3, 27) << "[2016-03-27 08:05:03.007] ClearProxy";
    }
    void logLineCarriesTheLocalTime() {
        QFETCH(QDate, day);
        QFETCH(QString, line);
        // The expected lines show the fixed clock's wall-clock time, with no shift on these days.
        const ScopedVariable timeZone("TZ", QByteArray("Europe/Berlin"));
        QStringList log;
        server::ComLog = &log;
        platform::clock::setFixed(QDateTime(day, QTime(8, 5, 3, 7)));
        { const TAppSettings settings = load(); }
        server::ComLog = nullptr;
        platform::clock::useSystemClock();
        QCOMPARE(log, QStringList{line});
    }

    void defaultsWithoutFile() {
        // A proxy set before loading must be cleared by the load.
        server::SetProxy(QStringLiteral("old.proxy"), QString(), QString(), 3128);
        {
            const TAppSettings settings = load();
            QCOMPARE(settings.UserName, QString());
            QCOMPARE(settings.ProxyHost, QString());
            QCOMPARE(settings.ProxyPort, 8080);
            QCOMPARE(settings.ProxyUser, QString());
            QCOMPARE(settings.ProxyPass, QString());
            QCOMPARE(settings.UseProxy, false);
            QCOMPARE(settings.TarvoRef, QString());
            QCOMPARE(settings.Anonym, false);
            QCOMPARE(settings.UserToken, QString());
            QCOMPARE(settings.Solved, 0);
            // Loaded is set even when there is no file, and Modified stays false, so nothing is
            // written.
            QVERIFY(settings.Loaded);
            QVERIFY(!settings.Modified);
            QCOMPARE(server::HttpClient()->proxy().type(), QNetworkProxy::NoProxy);
            QCOMPARE(server::ApiUrl, server::builtInApiUrl());
            QCOMPARE(server::ApiToken, QString());
        }
        // Destroying unmodified settings leaves the folder empty: no file is created.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void keys_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // Each row is one file, the key to look at, and the value expected after loading.
        const auto row = [](const char *name, const QByteArray &ini, const char *key,
                            const QVariant &expected) {
            QTest::newRow(name) << ini << QString::fromLatin1(key) << expected;
        };
        row("user name", "[General]\nUserName=Kläre\n", "UserName", QStringLiteral("Kläre"));
        row("proxy host", "[General]\nProxyHost=proxy.local\n", "ProxyHost", "proxy.local");
        row("proxy port", "[General]\nProxyPort=3128\n", "ProxyPort", 3128);
        // A leading $ reads as hexadecimal: C38 is 12 x 256 + 3 x 16 + 8 = 3128.
        row("proxy port hex", "[General]\nProxyPort=$C38\n", "ProxyPort", 3128);
        // Text, an empty value, zero and ports above 65535 all fall back to 8080.
        row("proxy port text", "[General]\nProxyPort=abc\n", "ProxyPort", 8080);
        row("proxy port empty", "[General]\nProxyPort=\n", "ProxyPort", 8080);
        row("proxy port zero", "[General]\nProxyPort=0\n", "ProxyPort", 8080);
        row("proxy port too large", "[General]\nProxyPort=70000\n", "ProxyPort", 8080);
        row("proxy user", "[General]\nProxyUser=anna\n", "ProxyUser", "anna");
        row("proxy password", "[General]\nProxyPass=geheim\n", "ProxyPass", "geheim");
        row("use proxy 1", "[General]\nUseProxy=1\n", "UseProxy", true);
        row("use proxy 0", "[General]\nUseProxy=0\n", "UseProxy", false);
        // Any non-zero integer is true; the word true is no number and reads as false.
        row("use proxy -1", "[General]\nUseProxy=-1\n", "UseProxy", true);
        row("use proxy 2", "[General]\nUseProxy=2\n", "UseProxy", true);
        row("use proxy text", "[General]\nUseProxy=true\n", "UseProxy", false);
        row("address", "[General]\nAPIURL=https://other.example/x/api.php\n", "APIURL",
            "https://other.example/x/api.php");
        // An empty address falls back to the built-in one.
        row("address empty", "[General]\nAPIURL=\n", "APIURL", server::builtInApiUrl());
        // These four keys are read from the second section, not from General.
        row("reference", "[2016]\nTarvoRef=R-17\n", "TarvoRef", "R-17");
        row("anonymous 1", "[2016]\nAnonym=1\n", "Anonym", true);
        row("anonymous text", "[2016]\nAnonym=ja\n", "Anonym", false);
        row("token", "[2016]\nUserToken=f00d\n", "UserToken", "f00d");
        // The token that is read is also handed on as the connection's ApiToken.
        row("token handed on", "[2016]\nUserToken=f00d\n", "ApiToken", "f00d");
        row("solved", "[2016]\nSolved=7\n", "Solved", 7);
        // 0x is read as hexadecimal too, so 0x10 is 16; text gives 0.
        row("solved 0x", "[2016]\nSolved=0x10\n", "Solved", 16);
        row("solved text", "[2016]\nSolved=sieben\n", "Solved", 0);
        // Section and key names match regardless of case; blanks around names and values are
        // trimmed.
        row("names without case", "[general]\nproxyport=3128\n", "ProxyPort", 3128);
        row("blanks around", "[ General ]\n  UserName  =  Kläre  \n", "UserName",
            QStringLiteral("Kläre"));
        // A key in the wrong section is not read.
        row("key in the other section", "[2016]\nUserName=Kläre\n", "UserName", "");
        // A UTF-8 signature before the first section is skipped.
        row("signature", "\xEF\xBB\xBF[General]\nUserName=Kläre\n", "UserName",
            QStringLiteral("Kläre"));
        row("line ends CRLF", "[General]\r\nProxyPort=3128\r\n", "ProxyPort", 3128);
    }
    void keys() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        writeFile(iniPath(), ini);
        const TAppSettings settings = load();
        // Compared as text, so 3128 and "3128" match and an unknown key reads as empty.
        QCOMPARE(loadedValue(settings, key).toString(), expected.toString());
        // Reading alone never marks the settings modified.
        QVERIFY(!settings.Modified);
    }

    void proxyIsApplied_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QNetworkProxy>("expected");
        QTest::newRow("on") << QByteArray("[General]\nUseProxy=1\nProxyHost=proxy.local\n"
                                          "ProxyPort=3128\nProxyUser=anna\nProxyPass=geheim\n")
                            << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.local", 3128, "anna",
                                             "geheim");
        // UseProxy on with an empty host still gives no proxy.
        QTest::newRow("on without host")
            << QByteArray("[General]\nUseProxy=1\nProxyHost=\nProxyUser=anna\n")
            << QNetworkProxy(QNetworkProxy::NoProxy);
        QTest::newRow("off") << QByteArray("[General]\nUseProxy=0\nProxyHost=proxy.local\n")
                             << QNetworkProxy(QNetworkProxy::NoProxy);
    }
    void proxyIsApplied() {
        QFETCH(QByteArray, ini);
        QFETCH(QNetworkProxy, expected);
        // Starting from a different proxy shows that each load replaced it.
        server::SetProxy(QStringLiteral("old.proxy"), QString(), QString(), 1);
        writeFile(iniPath(), ini);
        const TAppSettings settings = load();
        const QNetworkProxy proxy = server::HttpClient()->proxy();
        QCOMPARE(proxy.type(), expected.type());
        QCOMPARE(proxy.hostName(), expected.hostName());
        QCOMPARE(proxy.port(), expected.port());
        QCOMPARE(proxy.user(), expected.user());
        QCOMPARE(proxy.password(), expected.password());
    }

    void setterMarksOnlyAChange() {
        writeFile(iniPath(), "[General]\nUseProxy=1\nProxyHost=p\n[2016]\nUserToken=t1\n");
        TAppSettings settings = load();
        // Setting a value equal to the one loaded leaves Modified false.
        settings.SetUseProxy(true);
        settings.SetUserToken(QStringLiteral("t1"));
        QVERIFY(!settings.Modified);
        settings.SetUserToken(QStringLiteral("t2"));
        QVERIFY(settings.Modified);
        // SetUserToken hands the token on at once, not only when saving.
        QCOMPARE(server::ApiToken, QStringLiteral("t2"));
        settings.SetUseProxy(false);
        QCOMPARE(server::HttpClient()->proxy().type(), QNetworkProxy::NoProxy);
    }

    void unmodifiedFileStaysAsItWas() {
        // A comment, CRLF endings, blanks around =, an unknown key and a last line without = or a
        // line end: since nothing is modified, all of it must survive.
        const QByteArray original = "; mine\r\n[2016]\r\nSolved = 3\r\n\r\n[General]\r\n"
                                    "APIURL=https://other.example/api.php\r\nExtra=1\r\nUseProxy";
        writeFile(iniPath(), original);
        QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // The unchanged modification time and the folder listing below show that no rewrite
        // happened and no extra file was left beside it.
        const QDateTime written = QFileInfo(iniPath()).lastModified();
        { const TAppSettings settings = load(); }
        QCOMPARE(readFile(iniPath()), original);
        QCOMPARE(QFileInfo(iniPath()).lastModified(), written);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{iniName});
    }

    void modifiedSaveWritesKeysInOrderForTheOwnerOnly() {
        {
            TAppSettings settings = load();
            settings.UserName = QStringLiteral("Kläre");
            settings.ProxyPass = QStringLiteral("geheim");
            // Both the fields assigned directly and the token set here reach the file written when
            // the block ends.
            settings.SetUserToken(QStringLiteral("f00d"));
        }
        // A new file holds the General keys, two blank lines, then the second section, each in a
        // fixed order.
        QCOMPARE(readFile(iniPath()), QByteArray("[General]\nUserName=Kläre\nUseProxy=0\n"
                                                 "ProxyHost=\nProxyPort=8080\nProxyUser=\n"
                                                 "ProxyPass=geheim\n\n\n[2016]\nTarvoRef=\n"
                                                 "Anonym=0\nUserToken=f00d\nSolved=0\n"));
        // The file, which holds the proxy password and the token, ends up readable and writable by
        // the owner only.
        QCOMPARE(fileMode(iniPath()) & 0777, 0600);
    }

    void modifiedSaveKeepsOtherKeysAndTightensPermissions() {
        // Existing keys keep their place and value; keys the file lacked are appended at the end
        // of their section, and an unknown section is kept as it was.
        writeFile(iniPath(), "[General]\nAPIURL=https://other.example/api.php\nUseProxy=0\n"
                             "[2016]\nSolved=3\n[Other]\nKeep=yes\n");
        // The file starts as 0644, so the save has to tighten it.
        QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
        load().SetUserToken(QStringLiteral("f00d"));
        QCOMPARE(readFile(iniPath()),
                 QByteArray("[General]\nAPIURL=https://other.example/api.php\nUseProxy=0\n"
                            "UserName=\nProxyHost=\nProxyPort=8080\nProxyUser=\nProxyPass=\n\n\n"
                            "[2016]\nSolved=3\nTarvoRef=\nAnonym=0\nUserToken=f00d\n\n\n"
                            "[Other]\nKeep=yes\n"));
        QCOMPARE(fileMode(iniPath()) & 0777, 0600);
    }

    void damagedFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<int>("proxyPort");
        // The same 4096 bytes on every run.
        QByteArray garbage(4096, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 7919 + 13) % 256);
        QTest::newRow("binary garbage") << garbage << "" << 8080;
        // A 10 MB value makes the whole file unread: even the ProxyPort before it reads as 8080.
        QTest::newRow("10 MB line")
            << "[General]\nProxyPort=3128\nUserName=" + QByteArray(10 * 1024 * 1024, 'x') + "\n"
            << "" << 8080;
        // Keys before any section header are not read, and neither are those after a header
        // without a closing ].
        QTest::newRow("no sections")
            << QByteArray("UserName=Kläre\nProxyPort=3128\n") << "" << 8080;
        QTest::newRow("section never closed")
            << QByteArray("[General\nUserName=Kläre\n") << "" << 8080;
        // A repeated key and a repeated section merge, with the last value winning: ProxyPort
        // 3128, UserName B.
        QTest::newRow("duplicate keys")
            << QByteArray("[General]\nProxyPort=1\nProxyPort=3128\nUserName=A\n"
                          "[General]\nUserName=B\n")
            << "B" << 3128;
        // Each invalid UTF-8 byte becomes one replacement character.
        QTest::newRow("invalid UTF-8")
            << QByteArray("[General]\nUserName=Kl\xE4re\xFF\nProxyPort=3128\n")
            << QStringLiteral("Kl\uFFFDre\uFFFD") << 3128;
        // The explicit length 37 keeps the zero byte and the line after it, which a plain literal
        // would cut off. A zero byte makes the whole file unread, so even ProxyPort is 8080.
        QTest::newRow("zero byte")
            << QByteArray("[General]\nProxyPort=3128\n\0UserName=X\n", 37) << "" << 8080;
        QTest::newRow("empty") << QByteArray() << "" << 8080;
    }
    void damagedFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, userName);
        QFETCH(int, proxyPort);
        writeFile(iniPath(), ini);
        {
            const TAppSettings settings = load();
            QCOMPARE(settings.UserName, userName);
            QCOMPARE(settings.ProxyPort, proxyPort);
            QCOMPARE(settings.Solved, 0);
            QCOMPARE(server::ApiUrl, server::builtInApiUrl());
        }
        // Nothing was modified, so each damaged file stays as it was, byte for byte.
        QCOMPARE(readFile(iniPath()), ini);
    }

    // Written back, these would lose what the parser did not understand.
    void fileNotUnderstoodGivesDefaultsAndIsKept_data() {
        QTest::addColumn<QByteArray>("ini");
        const QString text = QStringLiteral("[General]\r\nUserName=Kläre\r\nProxyPort=3128\r\n");
        // The signature bytes, then every character as two bytes in the given order.
        QByteArray littleEndian("\xFF\xFE");
        QByteArray bigEndian("\xFE\xFF");
        for (const QChar c : text) {
            littleEndian += char(c.unicode() & 0xFF);
            littleEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() & 0xFF);
        }
        QTest::newRow("UTF-16 LE with signature") << littleEndian;
        QTest::newRow("UTF-16 BE with signature") << bigEndian;
        QTest::newRow("zero byte") << QByteArray("[General]\nProxyPort=3128\n\0UserName=X\n", 37);
    }
    void fileNotUnderstoodGivesDefaultsAndIsKept() {
        QFETCH(QByteArray, ini);
        writeFile(iniPath(), ini);
        {
            TAppSettings settings = load();
            QCOMPARE(settings.UserName, QString());
            QCOMPARE(settings.ProxyPort, 8080);
            settings.SetUserToken(QStringLiteral("f00d"));
            // Modified is set, yet the file is not overwritten when the settings are destroyed at
            // the end of the block.
            QVERIFY(settings.Modified);
        }
        QCOMPARE(readFile(iniPath()), ini);
    }

    void savingCreatesMissingFoldersForTheOwnerOnly() {
        const QDir root(folder_->path());
        const QString config = root.filePath(QStringLiteral("home/.config"));
        {
            // Neither the configuration folder nor its parent exists yet.
            TAppSettings settings(program(), config);
            settings.SetUserToken(QStringLiteral("f00d"));
        }
        // Missing folders are created for the owner only.
        QCOMPARE(fileMode(root.filePath(QStringLiteral("home"))) & 0777, 0700);
        QCOMPARE(fileMode(config) & 0777, 0700);
        QCOMPARE(fileMode(QDir(config).filePath(iniName)) & 0777, 0600);
        QCOMPARE(readFile(QDir(config).filePath(iniName)),
                 QByteArray("[General]\nUserName=\nUseProxy=0\nProxyHost=\nProxyPort=8080\n"
                            "ProxyUser=\nProxyPass=\n\n\n[2016]\nTarvoRef=\nAnonym=0\n"
                            "UserToken=f00d\nSolved=0\n"));
    }

    void somethingElseInTheFilesPlace_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("FIFO") << "fifo";
    }
    void somethingElseInTheFilesPlace() {
        QFETCH(QString, kind);
        // A directory or a FIFO stands where the file should be.
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(iniPath()));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
        // The mode includes the file type, so comparing it afterwards shows the node was neither
        // replaced nor changed.
        const int mode = fileMode(iniPath());
        {
            TAppSettings settings = load();
            QCOMPARE(settings.ProxyPort, 8080);
            QCOMPARE(server::HttpClient()->proxy().type(), QNetworkProxy::NoProxy);
            settings.SetUserToken(QStringLiteral("f00d"));
        }
        QCOMPARE(fileMode(iniPath()), mode);
    }

    void unreadableFileGivesDefaultsAndIsKept() {
        // File permissions do not restrict the superuser, so the file could not be made
        // unreadable.
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        writeFile(iniPath(), "[General]\nProxyPort=3128\n");
        // Write-only: the file could be overwritten but not read.
        QFile::setPermissions(iniPath(), QFileDevice::WriteOwner);
        {
            TAppSettings settings = load();
            QCOMPARE(settings.ProxyPort, 8080);
            settings.SetUserToken(QStringLiteral("f00d"));
        }
        // Read permission is restored so the content can be checked after the save.
        QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(iniPath()), QByteArray("[General]\nProxyPort=3128\n"));
    }

    void oversizedFileIsKeptOnSave() {
        // The header plus maxSize bytes makes the file larger than maxSize.
        const QByteArray big = "[General]\nUserName=" + QByteArray(settingsfile::maxSize, 'x');
        writeFile(iniPath(), big);
        load().SetUserToken(QStringLiteral("f00d"));
        QCOMPARE(readFile(iniPath()), big);
    }

private:
    QString program() const { return QDir(folder_->path()).filePath(QStringLiteral("advent")); }
    QString iniPath() const { return QDir(folder_->path()).filePath(iniName); }
    // The program sits in the temporary folder without a marker, so with that folder as the
    // configuration folder, the file read and written is iniPath().
    TAppSettings load() const { return TAppSettings(program(), folder_->path()); }

    // Created in init and destroyed in cleanup, so each test has its own folder and connection.
    std::optional<QTemporaryDir> folder_;
    std::optional<server::ServerConnection> connection_;
};

ADVENT_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
