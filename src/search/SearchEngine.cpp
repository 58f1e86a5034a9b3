#include "search/SearchEngine.h"

#include <array>

#include "dictionary/Availability.h"
#include "dictionary/PictureHandover.h"
#include "dictionary/QuizSwitches.h"
#include "dictionary/SearchHandover.h"
#include "dictionary/WindowServices.h"
#include "media/AudioSearchLoop.h"
#include "platform/AppError.h"
#include "platform/AudioDevice.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "search/QuizQuestion.h"
#include "text/LikePattern.h"
#include "text/Punctuation.h"
#include "text/SearchKeys.h"

namespace orv::search {

using FindOp = db::Recordset::FindOp;

namespace {

constexpr int kQuestion = mb::YesNo + mb::Question;              // 36
constexpr int kQuestionCancel = mb::YesNoCancel + mb::Question;  // 35
constexpr int kRefusal = mb::OKOnly + mb::Exclamation;           // 48

const QString kNo = QStringLiteral("NO");

const QString kNotFoundAtStart = QStringLiteral("No Record Found, Start Search From Begining of Datalist?  ");
const QString kNotFound = QStringLiteral("No Record Found, Start Search From Begining of Datalist?");
const QString kChangeSearch = QStringLiteral("No Record Found, Change Search Data and Search Again? ");
const QString kEndOfRecords = QStringLiteral("End of records reached. Start search from begining of records?");
const QString kAudioSearchTitle = QStringLiteral("Audio Search Words/Phrases");
const QString kPlayData = QStringLiteral("Play Audio and MultiMedia data?");
const QString kPlayDataTitle = QStringLiteral("Play Data");

SearchMember languageMember(SearchButton b, Lang lang, bool wrapping, const char* missTitle) {
    const LanguageInfo& l = language(lang);
    return SearchMember{b,
                        l.searchColumn,
                        l.tag,
                        lang,
                        l.videoColumn,
                        /*percentPrefix*/ wrapping,
                        /*keepsOriginal*/ !wrapping,
                        /*keepsCategory*/ false,
                        wrapping,
                        QString::fromLatin1(missTitle),
                        QStringLiteral("Enter a Word/Sentence/Phrase to search for"),
                        QStringLiteral("Enter a Word/Sentence/Phrase to search for, not a space"),
                        /*quizHidesAll*/ !wrapping,
                        /*errorNumberFirst*/ lang == Lang::Yoruba};
}

}  // namespace

// ---- parameter sets ------------------------------------------------------------

const SearchMember& searchMember(SearchButton button) {
    static const std::array<SearchMember, 6> members = [] {
        const LanguageInfo& en = language(Lang::English);
        SearchMember category{SearchButton::Category,
                              QStringLiteral("Lession_Category"),
                              en.tag,
                              Lang::English,
                              en.videoColumn,
                              false,
                              true,
                              true,
                              false,
                              QStringLiteral("Find English Words/Phrases"),
                              QStringLiteral("Enter a Category to search for"),
                              QStringLiteral("Enter a Category to search for, not a space"),
                              true,
                              false};
        SearchMember desc = category;
        desc.button = SearchButton::EngDesc;
        desc.column = QStringLiteral("English_Desc");
        desc.percentPrefix = true;
        desc.emptyRefusal = QStringLiteral("Enter a Eng_Desc to search for");
        desc.blankRefusal = QStringLiteral("Enter a Eng_Desc to search for, not a space");
        return std::array<SearchMember, 6>{
            languageMember(SearchButton::English, Lang::English, false, "Find English Words/Phrases"),
            languageMember(SearchButton::Yoruba, Lang::Yoruba, true, "Find Yoruba Words/Phrases"),
            languageMember(SearchButton::Ibo, Lang::Ibo, true, "Find Ibo Words/Phrases"),
            languageMember(SearchButton::Hausa, Lang::Hausa, true, "Find Hausa Words/Phrases"),
            category,
            desc};
    }();
    return members[size_t(button)];
}

const MediaWalkInfo& mediaWalkInfo(MediaWalk walk) {
    static const std::array<MediaWalkInfo, 12> walks = [] {
        std::array<MediaWalkInfo, 12> w{};
        const Lang order[] = {Lang::Ibo, Lang::Yoruba, Lang::Hausa, Lang::English};
        for (int i = 0; i < 4; ++i) {
            const LanguageInfo& l = language(order[i]);
            const bool tagged = order[i] != Lang::English;
            w[size_t(i)] = {l.soundFlag, tagged ? l.tag : QString(), tagged ? l.videoColumn : QString()};
            w[size_t(4 + i)] = {l.dialogFlag, {}, {}};
            w[size_t(8 + i)] = {l.videoFlag, {}, {}};
        }
        return w;
    }();
    return walks[size_t(walk)];
}

// ---- the text gate and the pattern -------------------------------------------------

QString cleanSearchText(QStringView boxText, Lang fold) {
    QString s = boxText.toString();
    s.replace(u'*', u'%');
    if (s.startsWith(u'%')) s.remove(0, 1);
    s = text::removePunctuation(s);
    s = text::searchFold(fold, s);
    const QString t = vb::Trim(s);
    if (t == u"*" || t == u"%") s = QStringLiteral("%");
    return s;
}

SearchPattern searchPattern(QStringView boxText, bool percentPrefix) {
    SearchPattern p;
    p.pattern = text::wildcardPattern(boxText);
    if (boxText.contains(u'%')) {
        p.boxWhileSearching = p.pattern;
        if (percentPrefix) p.pattern.prepend(u'%');
    }
    return p;
}

QString otherLanguagePattern(QString& cleaned) {
    const QString pattern = text::wildcardPattern(cleaned);
    if (cleaned.contains(u'%')) cleaned = pattern;
    return pattern;
}

// ---- engine basics ---------------------------------------------------------------------

SearchEngine::SearchEngine(SearchView& view, SearchContext context)
    : view_(view),
      ctx_(std::move(context)),
      finder_([](db::Recordset& rs, const Criterion& c) { rs.Find(c.column, c.op, c.value); }) {}

int SearchEngine::ask(const QString& text, int style, const QString& title) const {
    return ctx_.ui.MsgBox(text, style, title);
}

void SearchEngine::find(const Criterion& c) { finder_(rs(), c); }

// The first row, or past the end when the dictionary is empty: an empty
// dictionary then meets the loops' not-found questions instead of an error.
void SearchEngine::firstRow() {
    db::Recordset& r = rs();
    if (r.recordCount() > 0)
        r.MoveFirst();
    else
        r.moveTo(r.recordCount());
}

// The quiz step: while quiz mode is on, the translations are hidden while the
// quiz window asks for them, then shown again exactly as they were. Only the
// boxes change; the entry itself is never edited.
void SearchEngine::quizStep(bool hideAll, Lang own) {
    const QuizTexts texts{[this](Lang l) { return view_.translationText(l); },
                          [this](Lang l, const QString& t) { view_.setTranslationText(l, t); }};
    askQuizQuestion(ctx_.quizSwitches, ctx_.services.quiz, texts, hideAll ? QuizHides::AllWhenAny : QuizHides::OwnLanguage,
                    own);
}

HandBack SearchEngine::showResultWindow(bool unloadFirst) { return view_.showResultWindow(unloadFirst); }

// One hit of a search button; true when the user asked for the next one.
bool SearchEngine::showHit(const SearchMember& m) {
    BusyPause pause(view_.busy());
    quizStep(m.quizHidesAll, m.fold);
    view_.refreshAvailability();
    return showResultWindow(true) == HandBack::Next;
}

// The picture of the entry the search ended on.
void SearchEngine::pictureStep(const QString& pictureColumn, bool nullNamesFolder) {
    db::Recordset& r = rs();
    const bool cur = r.hasCurrent();
    const bool null = !cur || r.isNull(pictureColumn);
    const QString stored = cur ? r.text(pictureColumn) : QString();
    if (null && cur && nullNamesFolder) {
        // An empty column hands the program folder alone to the picture
        // box, whose fallback then looks at the entry's other pictures.
        ctx_.picture.Multimedia99 = ctx_.programFolder;
        view_.showPicture();
    } else if (!isPicturePath(stored)) {
        view_.clearPicture();
    } else {
        ctx_.picture.Multimedia99 = ctx_.programFolder + stored;
        view_.showPicture();
    }
}

// Every run of a search button ends here: the typed text back in the box, the
// pointer back, the availability boxes and picture of the entry now shown.
void SearchEngine::closingStep(const QString& saved, const QString& pictureColumn, BusyScope& busy) {
    view_.setSearchText(saved);
    busy.release();
    try {
        view_.refreshAvailability();
    } catch (const AppError&) {
        // No entry is current: nothing is available.
        ctx_.availability.clearAll();
    }
    try {
        pictureStep(pictureColumn, false);
    } catch (const AppError&) {
        view_.clearPicture();
    }
}

// ---- the search buttons ------------------------------------------------------------

void SearchEngine::runSearch(SearchButton button) {
    const SearchMember& m = searchMember(button);
    BusyScope busy(view_.busy());
    ctx_.picture.exttest = m.tag;
    const QString saved = view_.searchText();
    if (m.keepsOriginal) ctx_.search.original_data99 = saved;
    if (m.keepsCategory) ctx_.search.category_data = saved;
    try {
        ctx_.search.edit999_text = cleanSearchText(saved, m.fold);
        if (ctx_.search.edit999_text.isEmpty()) {
            ask(m.emptyRefusal, kRefusal, applicationTitle());
        } else if (vb::Trim(ctx_.search.edit999_text).isEmpty()) {
            ask(m.blankRefusal, kRefusal, applicationTitle());
        } else {
            const SearchPattern p = searchPattern(saved, m.percentPrefix);
            if (p.boxWhileSearching) view_.setSearchText(*p.boxWhileSearching);
            const Criterion c{m.column, FindOp::Like, p.pattern};
            if (m.wrapping)
                wrappingLoop(m, c);
            else
                guardedLoop(m, c);
        }
    } catch (const AppError& e) {
        const QString text = e.source() + QStringLiteral("-->") + e.description();
        ask(m.errorNumberFirst ? QString::number(e.number()) + QStringLiteral("  ") + text : text, mb::OKOnly,
            QStringLiteral("Error"));
    }
    closingStep(saved, m.pictureColumn, busy);
}

// English, Category and Eng_Desc: a first question when no entry is current,
// and the end-of-records question when the finds run out.
void SearchEngine::guardedLoop(const SearchMember& m, const Criterion& c) {
    db::Recordset& r = rs();
    bool findNext = true;
    if (!r.hasCurrent()) {
        if (ask(kNotFoundAtStart, kQuestion, m.missTitle) == mb::Yes) {
            firstRow();
            find(c);
            if (!r.hasCurrent()) {
                ask(kChangeSearch, kRefusal, m.missTitle);
                firstRow();
                return;
            }
            // The find below stops on the same entry.
        } else {
            findNext = false;
        }
    }
    for (;;) {
        if (findNext) {
            find(c);
            if (r.hasCurrent() && showHit(m)) {
                if (!r.atEOF()) {
                    r.MoveNext();
                    continue;
                }
                const int a = ask(kEndOfRecords, kQuestion, kAudioSearchTitle);
                firstRow();
                if (a == mb::Yes) continue;
            }
        }
        // The finds ran out, or the user stopped at an entry.
        if (r.hasCurrent()) return;
        const int a = ask(kEndOfRecords, kQuestion, m.missTitle);
        firstRow();
        if (a != mb::Yes) return;
        findNext = true;
    }
}

// Yoruba, Igbo and Hausa: the not-found question at every miss.
void SearchEngine::wrappingLoop(const SearchMember& m, const Criterion& c) {
    db::Recordset& r = rs();
    for (;;) {
        find(c);
        if (!r.hasCurrent()) {
            const int a = ask(kNotFound, kQuestion, m.missTitle);
            firstRow();
            if (a == mb::Yes) continue;
            return;
        }
        if (!showHit(m)) return;
        if (!r.atEOF()) r.MoveNext();
    }
}

// ---- the Other Lang search -------------------------------------------------------------

void SearchEngine::runOtherLanguageSearch() {
    BusyScope busy(view_.busy());
    const QString saved = view_.searchText();
    try {
        ctx_.search.edit999_text = cleanSearchText(saved, Lang::MyLang);
        if (ctx_.search.edit999_text.isEmpty()) {
            ask(QStringLiteral("Enter a Word/Sentence/Phrase to search for"), kRefusal, applicationTitle());
        } else if (vb::Trim(ctx_.search.edit999_text).isEmpty()) {
            ask(QStringLiteral("Enter a Word/Sentence/Phrase to search for, not a space"), kRefusal,
                applicationTitle());
        } else {
            const LanguageInfo& l = language(Lang::MyLang);
            media::AudioSearch hits;
            hits.findColumn = l.searchColumn;
            hits.pattern = otherLanguagePattern(ctx_.search.edit999_text);
            hits.startAtCurrent = true;
            hits.soundColumn = l.soundColumn;
            hits.endQuestion = kNotFound;
            hits.endTitle = QStringLiteral("Find Other_Lang Words/Phrases");
            hits.firstRowWhenEnded = false;
            hits.playQuestion = QStringLiteral("PLAY Other_Lang audio data?");
            hits.playTitle = QStringLiteral("Audio Play");
            hits.play = [this](const QString& realPath, const QString&) { ctx_.audio.playSound(realPath); };
            hits.recordQuestion = QStringLiteral("No Audio Data Found, RECORD Other_Lang audio data?");
            hits.recordTitle = QStringLiteral("Play Audio");
            hits.record = [this] { view_.recordOtherLanguage(); };
            media::AudioSearchLoop loop({ctx_.entries, ctx_.ui, ctx_.programFolder,
                                  [this](db::Recordset&, const QString& column, const QString& pattern) {
                                      find({column, FindOp::Like, pattern});
                                  }});
            if (loop.run(hits) == media::LoopEnd::Failed && loop.failure()) reportError(ctx_.ui, *loop.failure());
        }
    } catch (const AppError& e) {
        reportError(ctx_.ui, e);
    }
    busy.release();
    view_.setSearchText(saved);
}

// ---- the media walks --------------------------------------------------------------------

// The walks' end of records: asks whether to start again, and stands on the
// first row either way. True when the user wants to go on.
bool SearchEngine::restartAtEnd() {
    const int a = ask(kEndOfRecords, kQuestion, kAudioSearchTitle);
    firstRow();
    return a == mb::Yes;
}

// The walks' question before their first hit. No skips this entry (the
// recordset moves past it); Cancel ends the walk.
SearchEngine::FirstHit SearchEngine::askFirstHit() {
    const int a = ask(kPlayData, kQuestionCancel, kPlayDataTitle);
    if (a == mb::No) {
        rs().MoveNext();
        return FirstHit::Skip;
    }
    return a == mb::Yes ? FirstHit::Play : FirstHit::Stop;
}

void SearchEngine::runMediaWalk(MediaWalk walk) {
    const MediaWalkInfo& w = mediaWalkInfo(walk);
    const Criterion c{w.flagColumn, FindOp::Equal, kNo};
    walkLoop(w, [&] { find(c); });
}

void SearchEngine::runMediaWalk(MediaWalk walk, const QString& criterionText) {
    walkLoop(mediaWalkInfo(walk), [&] { rs().Find(criterionText); });
}

void SearchEngine::walkLoop(const MediaWalkInfo& w, const std::function<void()>& findStep) {
    db::Recordset& r = rs();
    if (!w.tag.isEmpty()) {
        ctx_.picture.Multimedia99 = w.tag;
        ctx_.picture.exttest = w.tag;
    }
    BusyScope busy(view_.busy());
    bool answeredYes = false;
    try {
        for (;;) {
            if (!r.hasCurrent()) firstRow();
            findStep();
            if (!r.hasCurrent()) {
                if (restartAtEnd()) continue;
                break;
            }
            bool afterYes = false;
            if (!answeredYes) {
                const FirstHit a = askFirstHit();
                if (a == FirstHit::Skip) continue;
                if (a == FirstHit::Stop) break;
                answeredYes = afterYes = true;
            }
            bool ended = false;
            for (;;) {
                HandBack back;
                {
                    BusyPause pause(view_.busy());
                    back = showResultWindow(false);
                }
                if (back == HandBack::End) {
                    ended = true;
                    break;
                }
                // The showing that follows the first Yes goes on only on
                // Find Next; any other hand-back shows the entry once more.
                if (afterYes && back != HandBack::Next) {
                    afterYes = false;
                    continue;
                }
                break;
            }
            if (ended) break;
            r.MoveNext();
        }
    } catch (const AppError& e) {
        // A failing walk (an unreadable table, say) is reported rather than
        // left to end the program.
        reportError(ctx_.ui, e);
    }
    view_.clearCategoryCombo();
    ctx_.search.category_data.clear();
    if (!w.tag.isEmpty()) {
        try {
            pictureStep(w.pictureColumn, true);
        } catch (const AppError&) {
            view_.clearPicture();
        }
    }
}

// ---- the category walks --------------------------------------------------------------------

// What a category walk walks over: every entry with a Yoruba, Igbo or Hausa
// text (the list's special values, Yoruba also for nothing chosen), or the
// entries of a category.
enum class SearchEngine::WalkKind { Yoruba, Igbo, Hausa, Category };

struct SearchEngine::CategoryWalk {
    WalkKind kind = WalkKind::Category;
    Criterion criterion;  // the category criterion is made afresh before each find
    bool askFirst = false;
    bool firstHit = false;
    bool resumeAtCategory = false;  // go on from where the failed find left the rows
};

void SearchEngine::runCategoryWalk(const QString& chosen, CategorySource source) {
    BusyScope busy(view_.busy());
    ctx_.picture.Multimedia99 = QStringLiteral("english");
    ctx_.picture.exttest = QStringLiteral("english");
    CategoryWalk w = chooseCategoryWalk(chosen, source);
    if (chosen != kNoWalkValue) walkCategoryOnceFallingBack(w);
    endCategoryWalk(source);
}

SearchEngine::CategoryWalk SearchEngine::chooseCategoryWalk(const QString& chosen, CategorySource source) {
    const auto everyEntryIn = [](Lang lang) {
        return Criterion{language(lang).searchColumn, FindOp::GreaterEqual, QStringLiteral("!")};
    };
    CategoryWalk w;
    w.askFirst = source == CategorySource::Combo;
    if (chosen.isEmpty() || chosen == kAllYorubaRecords) {
        w.kind = WalkKind::Yoruba;
        w.criterion = everyEntryIn(Lang::Yoruba);
    } else if (chosen == kAllIgboRecords) {
        w.kind = WalkKind::Igbo;
        w.criterion = everyEntryIn(Lang::Ibo);
    } else if (chosen == kAllHausaRecords) {
        w.kind = WalkKind::Hausa;
        w.criterion = everyEntryIn(Lang::Hausa);
    } else {
        ctx_.search.category_data = chosen;
    }
    return w;
}

// The walk's one error handler: a find that cannot use its criterion turns
// the walk into a category walk once; any other failure, or a second one,
// ends the walk quietly through its end steps.
void SearchEngine::walkCategoryOnceFallingBack(CategoryWalk& w) {
    bool handlerUsed = false;
    for (;;) {
        try {
            walkCategoryHits(w);
            return;
        } catch (const AppError& e) {
            if (handlerUsed || e.number() != err::BadCriterion) return;
            handlerUsed = true;
            if (w.kind != WalkKind::Category) w.firstHit = false;
            w.kind = WalkKind::Category;
            w.resumeAtCategory = true;
        }
    }
}

// From hit to hit until the rows run out and the user does not start again,
// or the user stops.
void SearchEngine::walkCategoryHits(CategoryWalk& w) {
    db::Recordset& r = rs();
    for (;;) {
        if (!w.resumeAtCategory && !r.hasCurrent()) firstRow();
        w.resumeAtCategory = false;
        if (w.kind == WalkKind::Category) {
            if (ctx_.search.category_data.isEmpty()) ctx_.search.category_data = ctx_.catedata;
            w.criterion = {QStringLiteral("Lession_Category"), FindOp::Like, text::containsPattern(ctx_.search.category_data)};
        }
        find(w.criterion);
        if (!r.hasCurrent()) {
            if (restartAtEnd()) continue;
            return;
        }
        if (w.askFirst && !w.firstHit) {
            const FirstHit a = askFirstHit();
            if (a == FirstHit::Skip) continue;
            if (a == FirstHit::Stop) return;
        }
        if (showCategoryHit(w) == HandBack::End) return;
        r.MoveNext();
    }
}

// One hit in the result window, behind the quiz. The first hit of a Yoruba
// or category walk loads the window afresh when the main window shows a
// translation; the Yoruba walk refreshes the availability boxes at each hit.
HandBack SearchEngine::showCategoryHit(CategoryWalk& w) {
    BusyPause pause(view_.busy());
    quizStep(true, Lang::English);
    const bool hasText = !view_.translationText(Lang::Yoruba).isEmpty() ||
                         !view_.translationText(Lang::Ibo).isEmpty() || !view_.translationText(Lang::Hausa).isEmpty();
    bool unloadFirst = false;
    if (w.kind == WalkKind::Yoruba || w.kind == WalkKind::Category) {
        if (!w.firstHit && hasText) {
            view_.refreshAvailability();
            unloadFirst = true;
        } else if (w.kind == WalkKind::Yoruba) {
            view_.refreshAvailability();
        }
    }
    w.firstHit = true;
    return showResultWindow(unloadFirst);
}

// The chosen value's control is emptied and the category forgotten, however
// the walk ended.
void SearchEngine::endCategoryWalk(CategorySource source) {
    try {
        if (source == CategorySource::List)
            view_.clearCategoryList();
        else
            view_.clearCategoryCombo();
    } catch (const AppError&) {
    }
    ctx_.search.category_data.clear();
}

}  // namespace orv::search
