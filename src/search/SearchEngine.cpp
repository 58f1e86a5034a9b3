#include "search/SearchEngine.h"

#include <array>

#include "dictionary/Availability.h"
#include "dictionary/MainState.h"
#include "dictionary/QuizQuestion.h"
#include "dictionary/Seams.h"
#include "dictionary/UpdateState.h"
#include "platform/AppError.h"
#include "platform/AudioDevice.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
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
    if (boxText.contains(u'%')) {
        QString shown = boxText.toString();
        shown.replace(u'%', u'*');
        p.boxWhileSearching = shown;
        p.pattern = percentPrefix ? QStringLiteral("%") + shown : shown;
    } else {
        p.pattern = QStringLiteral("*") + boxText.toString() + QStringLiteral("*");
    }
    return p;
}

QString otherLanguagePattern(QString& cleaned) {
    if (cleaned.contains(u'%')) {
        cleaned.replace(u'%', u'*');
        return cleaned;
    }
    return QStringLiteral("*") + cleaned + QStringLiteral("*");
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
    askQuizQuestion(ctx_.main, ctx_.seams.showQuizForm, texts, hideAll ? QuizHides::AllWhenAny : QuizHides::OwnLanguage,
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
    MainState& v = ctx_.main;
    if (null && cur && nullNamesFolder) {
        // An empty column hands the program folder alone to the picture
        // box, whose fallback then looks at the entry's other pictures.
        v.Multimedia99 = ctx_.programFolder;
        view_.showPicture();
    } else if (!isPicturePath(stored)) {
        view_.clearPicture();
    } else {
        v.Multimedia99 = ctx_.programFolder + stored;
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
    MainState& v = ctx_.main;
    BusyScope busy(view_.busy());
    v.exttest = m.tag;
    const QString saved = view_.searchText();
    if (m.keepsOriginal) v.original_data99 = saved;
    if (m.keepsCategory) v.category_data = saved;
    try {
        v.edit999_text = cleanSearchText(saved, m.fold);
        if (v.edit999_text.isEmpty()) {
            ask(m.emptyRefusal, kRefusal, applicationTitle());
        } else if (vb::Trim(v.edit999_text).isEmpty()) {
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
    MainState& v = ctx_.main;
    db::Recordset& r = rs();
    BusyScope busy(view_.busy());
    const QString saved = view_.searchText();
    try {
        v.edit999_text = cleanSearchText(saved, Lang::MyLang);
        if (v.edit999_text.isEmpty()) {
            ask(QStringLiteral("Enter a Word/Sentence/Phrase to search for"), kRefusal, applicationTitle());
        } else if (vb::Trim(v.edit999_text).isEmpty()) {
            ask(QStringLiteral("Enter a Word/Sentence/Phrase to search for, not a space"), kRefusal,
                applicationTitle());
        } else {
            const Criterion c{language(Lang::MyLang).searchColumn, FindOp::Like, otherLanguagePattern(v.edit999_text)};
            const QString soundColumn = language(Lang::MyLang).soundColumn;
            for (bool going = true; going;) {
                find(c);
                if (!r.hasCurrent()) {
                    if (ask(kNotFound, kQuestion, QStringLiteral("Find Other_Lang Words/Phrases")) != mb::Yes) break;
                    firstRow();
                    find(c);
                    if (!r.hasCurrent()) continue;
                }
                const QVariant stored = r.value(soundColumn);
                if (mediaFileExists(ctx_.programFolder, stored)) {
                    int a;
                    while ((a = ask(QStringLiteral("PLAY Other_Lang audio data?"), kQuestionCancel,
                                    QStringLiteral("Audio Play"))) == mb::Yes) {
                        const fs::FileCheck f = fs::checkFile(fs::PathResolver(ctx_.programFolder), stored.toString());
                        if (f.ok()) ctx_.audio.playSound(f.path);
                    }
                    if (a == mb::No)
                        r.MoveNext();
                    else
                        going = false;
                } else {
                    const int a = ask(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio data?"),
                                      kQuestionCancel, QStringLiteral("Play Audio"));
                    if (a == mb::Yes) view_.recordOtherLanguage();
                    if (a == mb::No)
                        r.MoveNext();
                    else
                        going = false;
                }
            }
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
    MainState& v = ctx_.main;
    db::Recordset& r = rs();
    if (!w.tag.isEmpty()) {
        v.Multimedia99 = w.tag;
        v.exttest = w.tag;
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
    v.category_data.clear();
    if (!w.tag.isEmpty()) {
        try {
            pictureStep(w.pictureColumn, true);
        } catch (const AppError&) {
            view_.clearPicture();
        }
    }
}

// ---- the category walks --------------------------------------------------------------------

void SearchEngine::runCategoryWalk(const QString& chosen, CategorySource source) {
    MainState& v = ctx_.main;
    db::Recordset& r = rs();
    BusyScope busy(view_.busy());
    v.Multimedia99 = QStringLiteral("english");
    v.exttest = QStringLiteral("english");
    bool firstHit = false;
    const bool askFirst = source == CategorySource::Combo;

    enum class Walk { Yoruba, Igbo, Hausa, Category };
    Walk kind = Walk::Category;
    Criterion c;
    if (chosen.isEmpty() || chosen == kAllYorubaRecords) {
        kind = Walk::Yoruba;
        c = {language(Lang::Yoruba).searchColumn, FindOp::GreaterEqual, QStringLiteral("!")};
    } else if (chosen == kAllIgboRecords) {
        kind = Walk::Igbo;
        c = {language(Lang::Ibo).searchColumn, FindOp::GreaterEqual, QStringLiteral("!")};
    } else if (chosen == kAllHausaRecords) {
        kind = Walk::Hausa;
        c = {language(Lang::Hausa).searchColumn, FindOp::GreaterEqual, QStringLiteral("!")};
    } else {
        v.category_data = chosen;
    }

    // The walk's one error handler: a find that cannot use its criterion
    // turns the walk into a category walk once; any other failure, or a
    // second one, ends the walk quietly through its end steps.
    bool handlerUsed = false;
    bool resumeAtCategory = false;
    if (chosen != kNoWalkValue) {
        for (bool going = true; going;) {
            try {
                for (;;) {
                    if (!resumeAtCategory && !r.hasCurrent()) firstRow();
                    resumeAtCategory = false;
                    if (kind == Walk::Category) {
                        if (v.category_data.isEmpty()) v.category_data = ctx_.update.catedata;
                        c = {QStringLiteral("Lession_Category"), FindOp::Like,
                             QStringLiteral("*") + v.category_data + QStringLiteral("*")};
                    }
                    find(c);
                    if (!r.hasCurrent()) {
                        if (restartAtEnd()) continue;
                        break;
                    }
                    if (askFirst && !firstHit) {
                        const FirstHit a = askFirstHit();
                        if (a == FirstHit::Skip) continue;
                        if (a == FirstHit::Stop) break;
                    }
                    HandBack back;
                    {
                        BusyPause pause(view_.busy());
                        quizStep(true, Lang::English);
                        const bool hasText = !view_.translationText(Lang::Yoruba).isEmpty() ||
                                             !view_.translationText(Lang::Ibo).isEmpty() ||
                                             !view_.translationText(Lang::Hausa).isEmpty();
                        bool unloadFirst = false;
                        if (kind == Walk::Yoruba || kind == Walk::Category) {
                            if (!firstHit && hasText) {
                                view_.refreshAvailability();
                                unloadFirst = true;
                            } else if (kind == Walk::Yoruba) {
                                view_.refreshAvailability();
                            }
                        }
                        firstHit = true;
                        back = showResultWindow(unloadFirst);
                    }
                    if (back == HandBack::End) break;
                    r.MoveNext();
                }
                going = false;
            } catch (const AppError& e) {
                if (handlerUsed || e.number() != err::BadCriterion) {
                    going = false;
                } else {
                    handlerUsed = true;
                    if (kind != Walk::Category) firstHit = false;
                    kind = Walk::Category;
                    resumeAtCategory = true;
                }
            }
        }
    }
    try {
        if (source == CategorySource::List)
            view_.clearCategoryList();
        else
            view_.clearCategoryCombo();
    } catch (const AppError&) {
    }
    v.category_data.clear();
}

}  // namespace orv::search
