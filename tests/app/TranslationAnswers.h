#pragma once

#include <QString>
#include <QStringList>

#include "mainwindow/frmDataEnv.h"
#include "support/AppFixture.h"
#include "support/OpenMainWindow.h"
#include "support/ScriptedPrompts.h"
#include "translation/PunctuationTokens.h"

namespace orv::test {

// The main window over the sample dictionary, its translation windows
// standing in as scripted prompts.
class MainWindowTranslation : public SampleAppFixture {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        w = openMainWindow(prompts);
    }
    ScriptedPrompts prompts;
    frmDataEnv* w = nullptr;
};

// The words the program writes in place of signs while it works: the
// translation field's marker words, the letters of the tokens of both
// directions, and the mark its own tokens carry.
inline const QStringList& ownWords() {
    static const QStringList words = [] {
        QStringList w{
            QStringLiteral("ashcharater"),       QStringLiteral("artcharacter"),     QStringLiteral("andcharacter"),
            QStringLiteral("exclamcharacter"),   QStringLiteral("wigglecharacter"),  QStringLiteral("dbfowrdcharacter"),
            QStringLiteral("onefowrdcharacter"), QStringLiteral("coloncharacter"),   QStringLiteral("equalcharacter"),
            QStringLiteral("fullstopcharacter"), QStringLiteral("semicolcharacter"), QStringLiteral("questionmarkchar"),
            QStringLiteral("asteriskchar"),      QStringLiteral("percentagechar"),   QStringLiteral("commachar")};
        using translation::PunctuationTokens;
        for (const QString& t : PunctuationTokens::Non_Word_Tokens())
            if (t.startsWith(PunctuationTokens::kOwnTokenMark)) w << t.mid(1).toLower();  // the tokens, not the signs
        w << QString(PunctuationTokens::kOwnTokenMark);
        return w;
    }();
    return words;
}

}  // namespace orv::test
