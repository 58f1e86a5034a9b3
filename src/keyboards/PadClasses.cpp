/*
 * Keeps the table that tells the pad classes apart and looks entries up by class or by name.
 * Lookup by class uses the enum value as the array position, so the rows must stand in the order
 * of PadClass. Entries are handed out by reference into a static table, which lets a pad hold on
 * to its configuration. hostWindowName supplies the object name under which PadTargets searches
 * for an entry's host.
 */
#include "keyboards/PadClasses.h"

#include <array>

namespace orv::keyboards {

namespace {

using enum PadClass;

const std::array<PadConfig, 12>& configs() {
    static const QString none;
    // The main window's pads name no field and are not modal. Keyboard9O also opens without
    // waiting, although its host is the maintenance window. Only Keyboard9Y, Keyboard9E,
    // Keyboard9Yb and Quiz_Form_Key drop the pending edit.
    static const std::array<PadConfig, 12> c = {{
        {Keyboard9Y, QStringLiteral("Keyboard9Y"), PadHost::Maintenance, QStringLiteral("txtYoruba"), KeySet::Full,
         true, true, none},
        {Keyboard9I, QStringLiteral("Keyboard9I"), PadHost::Maintenance, QStringLiteral("txtIbo"), KeySet::Full, true,
         false, none},
        {Keyboard9H, QStringLiteral("Keyboard9H"), PadHost::Maintenance, QStringLiteral("txtHausa"), KeySet::Full, true,
         false, none},
        {Keyboard9O, QStringLiteral("Keyboard9O"), PadHost::Maintenance, QStringLiteral("txtMylang"), KeySet::Reduced,
         false, false, none},
        {Keyboard9E, QStringLiteral("Keyboard9E"), PadHost::Maintenance, QStringLiteral("English_dummy"), KeySet::Full,
         true, true, QStringLiteral("Command7")},
        {Keyboard9E_Desc, QStringLiteral("Keyboard9E_Desc"), PadHost::Maintenance, QStringLiteral("txtEnglish_desc"),
         KeySet::Full, true, false, none},
        {Keyboard9Yb, QStringLiteral("Keyboard9Yb"), PadHost::MainWindow, none, KeySet::Full, false, true, none},
        {Keyboard9Ib, QStringLiteral("Keyboard9Ib"), PadHost::MainWindow, none, KeySet::Full, false, false, none},
        {Keyboard9Hb, QStringLiteral("Keyboard9Hb"), PadHost::MainWindow, none, KeySet::Full, false, false, none},
        {Keyboard9Ob, QStringLiteral("Keyboard9Ob"), PadHost::MainWindow, none, KeySet::Reduced, false, false, none},
        {Keyboard9Eb, QStringLiteral("Keyboard9Eb"), PadHost::MainWindow, none, KeySet::Full, false, false, none},
        {Quiz_Form_Key, QStringLiteral("Quiz_Form_Key"), PadHost::Quiz, QStringLiteral("Text1"), KeySet::Full, true,
         true, none},
    }};
    return c;
}

}  // namespace

const PadConfig& padConfig(PadClass pad) { return configs().at(size_t(pad)); }

std::span<const PadConfig> padConfigs() { return configs(); }

// The match is exact and case-sensitive: "keyboard9y" finds nothing.
std::optional<PadClass> padClassNamed(QStringView name) {
    for (const PadConfig& c : configs())
        if (c.name == name) return c.id;
    return std::nullopt;
}

QString hostWindowName(PadHost host) {
    switch (host) {
        case PadHost::Maintenance:
            return kMaintenanceWindow;
        case PadHost::MainWindow:
            return kMainWindow;
        case PadHost::Quiz:
            return kQuizWindow;
    }
    // Reached only for a value outside the enumeration, and gives a null string.
    return {};
}

}  // namespace orv::keyboards
