/*
 * Fills the settings from two groups of an INI file, falling back to the struct's own initial
 * values for absent keys, and then lets the environment override the password.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace orv {

Settings Settings::load(const QString& path) {
    Settings s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Update"));
    s.Update_Server_Host = ini.value(QStringLiteral("Update_Server_Host"), s.Update_Server_Host).toString();
    // The fallback covers only an absent key: a port that is present but not a number becomes 0.
    s.Update_Server_Port = ini.value(QStringLiteral("Update_Server_Port"), s.Update_Server_Port).toInt();
    s.Update_Server_Account = ini.value(QStringLiteral("Update_Server_Account"), s.Update_Server_Account).toString();
    s.Update_Server_Password = ini.value(QStringLiteral("Update_Server_Password"), QString()).toString();
    s.Web_Site_Host = ini.value(QStringLiteral("Web_Site_Host"), s.Web_Site_Host).toString();
    s.Update_Check_Enabled = ini.value(QStringLiteral("Update_Check_Enabled"), true).toBool();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Programs"));
    s.Sound_Recorder_Program = ini.value(QStringLiteral("Sound_Recorder_Program"), QString()).toString();
    ini.endGroup();
    // Read after the file so that the variable wins; when it is unset or empty, the password from
    // the file stays.
    const QByteArray env = qgetenv("ORVANTI_UPDATE_PASSWORD");
    if (!env.isEmpty()) s.Update_Server_Password = QString::fromUtf8(env);
    return s;
}

QString Settings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvanti-tutor/orvanti-tutor.ini");
}

}  // namespace orv
