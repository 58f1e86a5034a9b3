#pragma once

#include <QString>

namespace orv {

// Settings of the installation, read from an INI file in the user's config
// folder. The update password may instead come from the environment variable
// ORVANTI_UPDATE_PASSWORD; it is never written anywhere by the program.
struct Settings {
    QString Update_Server_Host;
    int Update_Server_Port = 21;
    QString Update_Server_Account = QStringLiteral("anonymous");
    QString Update_Server_Password;
    QString Web_Site_Host;
    QString Sound_Recorder_Program;  // empty: the built-in recorder window
    bool Update_Check_Enabled = true;

    // Reads `path` (missing file: defaults). Unknown keys are ignored.
    static Settings load(const QString& path);
    // The default INI file: <config folder>/orvanti-tutor/orvanti-tutor.ini
    static QString defaultPath();
};

}  // namespace orv
