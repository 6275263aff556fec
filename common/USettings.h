#pragma once

#include "common/MemIniFile.h"

#include <QString>

// The user's settings in an INI file: user name, the HTTP client's proxy, an alternative server
// address and this season's values. One instance lives from start-up to shutdown; loading
// configures the server connection, and the file is written back only when a value changed.
class TAppSettings {
public:
    // The running program decides where the file lies.
    TAppSettings();
    // Tests and tools name the program file whose marker and folder decide the location.
    TAppSettings(const QString &programPath, const QString &configFolder);
    ~TAppSettings();
    TAppSettings(const TAppSettings &) = delete;
    TAppSettings &operator=(const TAppSettings &) = delete;

    void SetUseProxy(bool Value);
    void SetUserToken(const QString &Value);

    QString FileName;
    MemIniFile Ini;
    bool Loaded = false;
    bool Modified = false;
    QString UserName;
    int ProxyPort = 8080;
    QString ProxyHost;
    QString ProxyPass;
    QString ProxyUser;
    bool Anonym = false;
    QString TarvoRef;
    QString UserToken;
    int Solved = 0;
    bool UseProxy = false;

private:
    void Load();
    void Save();
    void applyProxy();

    // The file is there but could not be read or was not understood; a save must not replace
    // it with our few keys.
    bool keepFile_ = false;
};
