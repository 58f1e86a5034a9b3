/*
 * Runs the audio search of one category in a small window of its own. A language option calls
 * categorySearch, which fills a media::AudioSearch with the column, pattern, texts and callbacks,
 * lets AudioSearchLoop run it over the entries, and then unloads the window. The "Find Next"
 * button takes the other way out: it sets FindNext, emits handedBack and unloads. Both ways work
 * on the ResultContext that the constructor received.
 */
#include "results/play_all_category_searches.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "dictionary/AppContext.h"
#include "media/EntryMedia.h"
#include "text/LikePattern.h"
#include "results/AudioWindowControls.h"
#include "entryview/ResultMedia.h"

namespace orv {

// ---- the category audio window ------------------------------------------------------

const QString play_all_category_searches::kCaption = QStringLiteral("Find Next Data");

// Without a context from the caller, the window works on the one that ResultContext::fromRun
// supplies.
play_all_category_searches::play_all_category_searches()
    : play_all_category_searches(entryview::ResultContext::fromRun()) {}

play_all_category_searches::play_all_category_searches(const entryview::ResultContext& ctx)
    : AudioWindowBase(busyOf<play_all_category_searches>(), kCaption, QStringLiteral("play_all_category_searches"),
                      ctx) {
    Command3 = new QPushButton(QStringLiteral("Find Next"), topRow()->parentWidget());
    Command3->setObjectName(QStringLiteral("Command3"));
    // Column 4, spanning two rows of the base window's top row.
    topRow()->addWidget(Command3, 0, 4, 2, 1);
    connect(Command3, &QPushButton::clicked, this, &play_all_category_searches::Command3_Click);
    resize(578, 424);
}

// The language decides only which sound column is looked at and what is recorded; the entries are
// chosen by category_data in Lession_Category, whichever option was clicked.
void play_all_category_searches::categorySearch(Lang lang) {
    BusyScope busy(this->busy());
    media::AudioSearch loop;
    loop.findColumn = QStringLiteral("Lession_Category");
    loop.pattern = text::containsPattern(context().search.category_data);
    loop.soundColumn = language(lang).soundColumn;
    loop.endQuestion = entryview::kEndQuestion;
    loop.endTitle = entryview::kEndTitle;
    loop.playQuestion = QStringLiteral("Play Audio?");
    loop.playTitle = QStringLiteral("Play Audio");
    loop.play = [this](const QString& realPath, const QString&) { PlaySound(realPath); };
    loop.lookAgainAfterPlay = true;
    loop.recordQuestion = QStringLiteral("Play Audio?");
    loop.recordTitle = QStringLiteral("Play Audio");
    // `lang` is captured by value and `this` as a pointer, so the window has to stay loaded until
    // run() has returned.
    loop.record = [this, lang] { entryview::playOrRecordSound(lang, [this] { focusNeutral(); }); };
    loop.errorMessage = entryview::kLoopError;
    loop.errorTitle = entryview::kLoopErrorTitle;
    media::AudioSearchLoop(context().loopContext()).run(loop);
    // The busy mark is given up before the unload, so the window does not close while still marked
    // as searching.
    busy.release();
    form<play_all_category_searches>().unload();
}

void play_all_category_searches::Option5_Click() { categorySearch(Lang::Yoruba); }
void play_all_category_searches::Option6_Click() { categorySearch(Lang::Ibo); }
void play_all_category_searches::Option7_Click() { categorySearch(Lang::Hausa); }
void play_all_category_searches::Option8_Click() { categorySearch(Lang::MyLang); }

void play_all_category_searches::PlayRecord_Yoruba_Sound() {
    entryview::playOrRecordSound(Lang::Yoruba, [this] { focusNeutral(); });
}
void play_all_category_searches::PlayRecord_Ibo_Sound() {
    entryview::playOrRecordSound(Lang::Ibo, [this] { focusNeutral(); });
}
void play_all_category_searches::PlayRecord_Hausa_Sound() {
    entryview::playOrRecordSound(Lang::Hausa, [this] { focusNeutral(); });
}
void play_all_category_searches::PlayRecord_MyLang_Sound() {
    entryview::playOrRecordSound(Lang::MyLang, [this] { focusNeutral(); });
}

void play_all_category_searches::focusNeutral() { controls().Option4->setFocus(); }

// FindNext is set and the signal sent before the unload, while the window and its connections
// still exist.
void play_all_category_searches::Command3_Click() {
    context().search.FindNext = QStringLiteral("YES");
    Q_EMIT handedBack(HandBack::Next);
    form<play_all_category_searches>().unload();
}

}  // namespace orv
