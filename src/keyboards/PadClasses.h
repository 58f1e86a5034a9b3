#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

#include "keyboards/AccentedKeys.h"

namespace orv::keyboards {

// The twelve accented keyboard pads. They are one window design; what
// differs is the configuration below.
enum class PadClass {
    Keyboard9Y,
    Keyboard9I,
    Keyboard9H,
    Keyboard9O,
    Keyboard9E,
    Keyboard9E_Desc,
    Keyboard9Yb,
    Keyboard9Ib,
    Keyboard9Hb,
    Keyboard9Ob,
    Keyboard9Eb,
    Quiz_Form_Key,
};

// The window whose field a pad edits.
enum class PadHost { Maintenance, MainWindow, Quiz };

// Object names of the host windows, under which the pads find them.
inline const QString kMaintenanceWindow = QStringLiteral("Update");
inline const QString kMainWindow = QStringLiteral("frmDataEnv");
inline const QString kQuizWindow = QStringLiteral("QUIZ_FORM");

struct PadConfig {
    PadClass id;
    QString name;  // the pad class's name, also the window's object name
    PadHost host;
    // The host's control that the pad is filled from and writes back to;
    // empty for the main window's pads, which follow the field flags.
    QString field;
    KeySet keys;
    bool modal;               // shown modally, or without waiting
    bool cancelsPendingEdit;  // OK also drops the pending edit of the shared entry recordset
    QString focusAfter;       // the host's control that takes the focus after OK, or ""
};

const PadConfig& padConfig(PadClass pad);
std::span<const PadConfig> padConfigs();
std::optional<PadClass> padClassNamed(QStringView name);
QString hostWindowName(PadHost host);

}  // namespace orv::keyboards
