#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "dictionary/HandBack.h"
#include "dictionary/Languages.h"
#include "platform/Recordset.h"

namespace orv {
class AudioDevice;
class AvailabilityModel;
class BusyCounter;
class BusyScope;
class Ui;
struct PictureHandover;
struct QuizSwitches;
struct SearchHandover;
struct WindowServices;
}  // namespace orv

// Searching and browsing the dictionary: the search buttons, the other
// language's search, the walks over entries without media and the category
// walks. Each moves the shared entry recordset from hit to hit and shows every
// hit in the search result window until the user stops.
//
// One engine runs them all; what differs between buttons is a parameter set.
// Typed text only ever reaches the recordset as a LIKE value, where "*" and
// "%" are the only wildcards: quotes, brackets and underscores are matched as
// typed.
namespace orv::search {

// What a search needs of the window it runs in: the search box, the
// translation boxes the quiz hides, the availability boxes and the picture.
class SearchView {
public:
    virtual ~SearchView() = default;
    virtual QString searchText() const = 0;  // Text3
    virtual void setSearchText(const QString& text) = 0;
    virtual QString translationText(Lang lang) const = 0;  // txtYoruba, txtIbo, txtHausa
    virtual void setTranslationText(Lang lang, const QString& text) = 0;
    virtual void refreshAvailability() = 0;  // the twelve availability methods
    virtual void showPicture() = 0;          // the picture named by Multimedia99
    virtual void clearPicture() = 0;
    virtual BusyCounter& busy() = 0;         // the window's busy pointer counter
    virtual void clearCategoryList() = 0;    // DataList2: no row selected
    virtual void clearCategoryCombo() = 0;   // DataCombo1: empty text
    virtual void recordOtherLanguage() = 0;  // the Other Lang record action
    // Shows the search result window modally for the current entry, loaded
    // afresh when `unloadFirst`; returns the window's hand-back when it
    // closes.
    virtual HandBack showResultWindow(bool unloadFirst) = 0;
};

// What the engine works on besides its view, handed in by whoever runs it.
struct SearchContext {
    db::Recordset& entries;           // the shared entry recordset
    PictureHandover& picture;         // the main window's picture hand-over
    SearchHandover& search;           // the main window's search texts
    QuizSwitches& quizSwitches;       // the main window's quiz switches
    const QString& catedata;          // the maintenance window's walk category
    AvailabilityModel& availability;  // the twelve availability boxes
    const WindowServices& services;   // the quiz window
    Ui& ui;
    AudioDevice& audio;
    QString programFolder;
};

// ---- the search buttons ------------------------------------------------------

enum class SearchButton { English, Yoruba, Ibo, Hausa, Category, EngDesc };

// The parameter set of one search button.
struct SearchMember {
    SearchButton button;
    QString column;         // the column the pattern is matched against
    QString tag;            // language tag for `exttest`
    Lang fold;              // fold of the cleaned text
    QString pictureColumn;  // picture shown when the search ends
    bool percentPrefix;     // a typed "%" makes a contains-match ("%" in front)
    bool keepsOriginal;     // writes `original_data99`
    bool keepsCategory;     // writes `category_data`
    bool wrapping;          // wrapping loop (asks at every miss) or guarded loop
    QString missTitle;
    QString emptyRefusal;
    QString blankRefusal;
    bool quizHidesAll;      // hides all three translations, only when one is there
    bool errorNumberFirst;  // error message starts with the number
};

const SearchMember& searchMember(SearchButton button);

// The cleaned copy of a search box text: "*" to "%", one leading "%" dropped,
// punctuation removed, folded, a lone wildcard made "%". It decides only
// whether a search runs (empty and blank texts are refused).
QString cleanSearchText(QStringView boxText, Lang fold);

// The LIKE pattern of a search button and what the search box shows while
// the search runs.
struct SearchPattern {
    QString pattern;
    std::optional<QString> boxWhileSearching;  // set when a typed "%" is shown as "*"
};
SearchPattern searchPattern(QStringView boxText, bool percentPrefix);

// The Other Lang search builds its pattern from the cleaned text instead;
// `cleaned` receives "*" in place of every "%".
QString otherLanguagePattern(QString& cleaned);

// ---- the walks -------------------------------------------------------------------

// The twelve walks over entries whose media flag column holds "NO".
enum class MediaWalk {
    IboAudio,
    YorubaAudio,
    HausaAudio,
    EnglishAudio,
    IboDialogue,
    YorubaDialogue,
    HausaDialogue,
    EnglishDialogue,
    IboMultimedia,
    YorubaMultimedia,
    HausaMultimedia,
    EnglishMultimedia,
};

struct MediaWalkInfo {
    QString flagColumn;
    QString tag;            // "" for walks that leave `exttest` and the picture alone
    QString pictureColumn;  // "" likewise
};
const MediaWalkInfo& mediaWalkInfo(MediaWalk walk);

// Where a category walk was started: the list walks at once, the combo asks
// before its first entry. The control's text is emptied when the walk ends.
enum class CategorySource { List, Combo };

// Chosen values of the category list that start other walks.
inline const QString kAllYorubaRecords = QStringLiteral("all_yoruba_records");
inline const QString kAllIgboRecords = QStringLiteral("all_igbo_records");
inline const QString kAllHausaRecords = QStringLiteral("all_hausa_records");
inline const QString kNoWalkValue = QStringLiteral("ofz_vckiza_kwihfbn133nlaoy1%$");

// One find: a column, an operator and a value, never a criterion text.
struct Criterion {
    QString column;
    db::Recordset::FindOp op;
    QString value;
};

// ---- the engine --------------------------------------------------------------------

class SearchEngine {
public:
    SearchEngine(SearchView& view, SearchContext context);

    // A search button over the search box's text.
    void runSearch(SearchButton button);
    // The Other Lang button: plays or offers to record each hit's recording.
    void runOtherLanguageSearch();
    // An Admin menu walk over entries that lack a recording or a media file.
    void runMediaWalk(MediaWalk walk);
    // The Igbo audio walk run on a criterion text, as the main window's
    // Walk_Ibo_Audio_Entries writes it; a criterion the recordset cannot use
    // is reported and ends the walk.
    void runMediaWalk(MediaWalk walk, const QString& criterionText);
    // A category walk over the chosen value of the list or combo.
    void runCategoryWalk(const QString& chosen, CategorySource source);

    // Every find goes through here; tests replace it to make a find fail.
    using Finder = std::function<void(db::Recordset&, const Criterion&)>;
    void setFinder(Finder f) { finder_ = std::move(f); }

private:
    db::Recordset& rs() const { return ctx_.entries; }
    int ask(const QString& text, int style, const QString& title) const;
    void find(const Criterion& c);
    void firstRow();
    enum class FirstHit { Play, Skip, Stop };
    bool restartAtEnd();
    FirstHit askFirstHit();
    bool showHit(const SearchMember& m);
    void quizStep(bool hideAll, Lang own);
    HandBack showResultWindow(bool unloadFirst);
    void closingStep(const QString& saved, const QString& pictureColumn, BusyScope& busy);
    void pictureStep(const QString& pictureColumn, bool nullNamesFolder);
    void guardedLoop(const SearchMember& m, const Criterion& c);
    void walkLoop(const MediaWalkInfo& w, const std::function<void()>& findStep);
    void wrappingLoop(const SearchMember& m, const Criterion& c);

    enum class WalkKind;
    struct CategoryWalk;
    CategoryWalk chooseCategoryWalk(const QString& chosen, CategorySource source);
    void walkCategoryOnceFallingBack(CategoryWalk& w);
    void walkCategoryHits(CategoryWalk& w);
    HandBack showCategoryHit(CategoryWalk& w);
    void endCategoryWalk(CategorySource source);

    SearchView& view_;
    SearchContext ctx_;
    Finder finder_;
};

}  // namespace orv::search
