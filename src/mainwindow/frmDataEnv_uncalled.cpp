#include <QLineEdit>

#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "platform/AppError.h"
#include "results/Play_all_audio_searches.h"
#include "results/play_all_category_searches.h"
#include "results/play_all_searches.h"
#include "search/SearchEngine.h"

namespace orv {

// Offers the search box's text to the audio search window or the result
// window, shown without waiting and without any set-up; texts the search
// cannot take are refused first.
void frmDataEnv::Play_All_Searches_Prompt() {
    Hourglass(true);
    const QString kept = form_->Text3->text();
    try {
        if (kept.contains(u'\'')) {
            ui().MsgBox(QStringLiteral("Due to database restrictions, Please remove apostrophe symbol ' or 's from "
                                       "data to search for"),
                        mb::Exclamation, QStringLiteral("Orvanti Tutor and Translator"));
        } else if (kept.contains(u'"')) {
            ui().MsgBox(QStringLiteral("Please remove (quote) from your words/phrases"), mb::OKOnly);
        } else {
            if (kept == u"%" || kept == u"*") form_->Text3->setText(QStringLiteral("%"));
            const QString text = form_->Text3->text();
            if (text.isEmpty()) {
                ui().MsgBox(QStringLiteral("Enter a Word/Sentence/Phrase to search for"), mb::Exclamation,
                            QStringLiteral("Orvanti Teaching Tool"));
            } else if (text == u" ") {
                ui().MsgBox(QStringLiteral("Enter a Word/Sentence/Phrase to search for, not a space"), mb::Exclamation,
                            QStringLiteral("Orvanti Teaching Tool"));
            } else if (ui().MsgBox(QStringLiteral("Play All Searches by Audio"), mb::YesNo | mb::Question,
                                   QStringLiteral("Play Audio")) == mb::Yes) {
                form<Play_all_audio_searches>().show();
            } else {
                form<play_all_searches>().show();
            }
        }
        Hourglass(false);
    } catch (const AppError& e) {
        reportError(e);
        ui().MsgBox(QStringLiteral("You may only use wildcard with at least a character starting e.g come%"),
                    mb::OKOnly);
        form_->Text3->setText(kept);
        Hourglass(false);
    }
}

// The Igbo audio walk written with two conditions in one criterion, which
// the recordset's find does not take: the walk reports that and ends.
void frmDataEnv::Walk_Ibo_Audio_Entries() {
    searchEngine().runMediaWalk(search::MediaWalk::IboAudio, QStringLiteral("ibo_search >= ! and Ibo_Multi_Ind =YES"));
}

// Runs the statement text the program keeps in English1_file.
void frmDataEnv::Run_English1_File_SQL() {
    ui().MsgBox(QStringLiteral("about to runfile ") + vars().English1_file, mb::OKOnly);
    ctx_.data.Run_SQL_Text(vars().English1_file);
}

}  // namespace orv
