/*
 * Reads the settings file once at construction and hands the proxy and the token to the server
 * state as they load. On destruction it writes the values back, but only when one has changed.
 * keepFile_, set before Load runs, blocks every later Save. The setters both record a change and
 * apply it, so Load goes through them and then clears Modified.
 */
#include "common/USettings.h"

#include "common/ServerConnection.h"
#include "common/SettingsFile.h"

#include <QFileInfo>

namespace {

const char *const General = "General";
const char *const Season = "2016";

constexpr int defaultProxyPort = 8080;

// A port outside the valid range is no port: the default stands.
int validPort(int port) {
    // For example, 0 or 70000 becomes 8080, while 3128 stays.
    return port >= 1 && port <= 65535 ? port : defaultProxyPort;
}

} // namespace

TAppSettings::TAppSettings()
    : TAppSettings(settingsfile::programPath(), settingsfile::configFolder()) {}

TAppSettings::TAppSettings(const QString &programPath, const QString &configFolder)
    : FileName(settingsfile::location(programPath, configFolder)) {
    // A file that was read but not parsed is kept untouched; one that exists yet could not be read
    // (a FIFO, too large, no permission) is kept too, and only a missing file may be created.
    if (const std::optional<QByteArray> bytes = settingsfile::read(FileName))
        keepFile_ = !Ini.setText(*bytes);
    else
        keepFile_ = QFileInfo::exists(FileName);
    Load();
}

TAppSettings::~TAppSettings() {
    if (Loaded)
        Save();
}

void TAppSettings::SetUseProxy(bool Value) {
    if (Value != UseProxy) {
        UseProxy = Value;
        Modified = true;
    }
    // Applied even when unchanged, so the call from Load configures the client.
    applyProxy();
}

void TAppSettings::SetUserToken(const QString &Value) {
    if (Value != UserToken) {
        UserToken = Value;
        Modified = true;
    }
    server::ApiToken = UserToken;
}

void TAppSettings::Load() {
    UserName = Ini.readString(General, "UserName", QString());
    ProxyHost = Ini.readString(General, "ProxyHost", QString());
    ProxyPort = validPort(Ini.readInteger(General, "ProxyPort", defaultProxyPort));
    ProxyUser = Ini.readString(General, "ProxyUser", QString());
    ProxyPass = Ini.readString(General, "ProxyPass", QString());
    SetUseProxy(Ini.readBool(General, "UseProxy", false));
    // An empty or missing address keeps the built-in one.
    if (const QString url = Ini.readString(General, "APIURL", QString()); !url.isEmpty())
        server::ApiUrl = url;
    TarvoRef = Ini.readString(Season, "TarvoRef", QString());
    Anonym = Ini.readBool(Season, "Anonym", false);
    SetUserToken(Ini.readString(Season, "UserToken", QString()));
    Solved = Ini.readInteger(Season, "Solved", 0);
    // The setters above marked changes, but values just read are not changes.
    Modified = false;
    Loaded = true;
}

void TAppSettings::Save() {
    // Writing into Ini rather than a fresh file keeps any other keys the file had.
    if (!Modified || keepFile_)
        return;
    Ini.writeString(General, "UserName", UserName);
    Ini.writeBool(General, "UseProxy", UseProxy);
    Ini.writeString(General, "ProxyHost", ProxyHost);
    Ini.writeInteger(General, "ProxyPort", ProxyPort);
    Ini.writeString(General, "ProxyUser", ProxyUser);
    Ini.writeString(General, "ProxyPass", ProxyPass);
    Ini.writeString(Season, "TarvoRef", TarvoRef);
    Ini.writeBool(Season, "Anonym", Anonym);
    Ini.writeString(Season, "UserToken", UserToken);
    Ini.writeInteger(Season, "Solved", Solved);
    settingsfile::write(FileName, Ini.text());
    Modified = false;
}

void TAppSettings::applyProxy() {
    if (UseProxy)
        server::SetProxy(ProxyHost, ProxyUser, ProxyPass, ProxyPort);
    else
        server::SetProxy(QString(), QString(), QString(), defaultProxyPort);
}
