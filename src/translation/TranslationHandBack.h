#pragma once

#include <QString>

namespace orv {

// The main window's translation hand-back (part of its public variables):
// the choice window's number, and the recordings of the entry whose
// translation is shown, which the translation windows play.
struct TranslationHandBack {
    QString Multi_Choice;
    QString Englislangtrans;  // English of the entry whose recordings were looked up last
    // Stored paths of the pronunciation and the dialogue of the entry whose
    // translation is being shown; the translation windows play them.
    QString Langfilepath;
    QString Langfilepath2;
};

// The description selector's input (part of the main window's public
// variables; nothing sets them yet).
struct DescriptionSelection {
    QString txtEnglishSEL;
    QString txtEnglish_DESC_SEL;
    QString txtEnglishLANG;
};

}  // namespace orv
