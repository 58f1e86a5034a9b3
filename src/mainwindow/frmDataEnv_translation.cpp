#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <limits>
#include <vector>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "platform/Database.h"
#include "platform/TypedText.h"
#include "platform/VbText.h"
#include "text/TextRoutines.h"
#include "translation/FallbackPrompts.h"
#include "translation/IntoEnglishEngine.h"
#include "translation/PunctuationMarkerWords.h"
#include "translation/UserFocus.h"

namespace orv {

namespace {

const QString kQuizRefusal = QStringLiteral(
    "This feature is not available as the system is in QUIZ MODE.  Remove system from Quiz Mode before using this "
    "Sentence Translation Function");
const QString kQuizButtonClause = QStringLiteral(" by selecting the QUIZ MODE button");
const QString kTranslationInUse = QStringLiteral("TRANSLATION_FIELD_IN_USE");
const QString kSearchInUse = QStringLiteral("SEARCH_FIELD_IN_USE");

bool quizOn(const MainState& v) { return v.Quiz_mode == u"YES"; }

}  // namespace

// What a translation reads and writes of the main window.
class frmDataEnv::MainTranslationView : public translation::TranslationView {
public:
    explicit MainTranslationView(frmDataEnv& w) : w_(w) {}
    QString text1() const override { return w_.form_->Text1->text(); }
    void setText1(const QString& text) override { w_.form_->Text1->setText(text); }
    QString text2() const override { return w_.form_->Text2->text(); }
    void setText2(const QString& text) override { w_.setText2(text); }
    QString engcapture() const override { return w_.vars().ENGCAPTURE; }
    BusyCounter& busy() override { return w_.busy(); }

private:
    frmDataEnv& w_;
};

// Passes the fields' focus to the window's handlers: only focus the user gave
// counts, not the focus a closing message box or window hands back. Focus
// moved by a mouse press is handled when the button is let go, before the
// release reaches the clicked widget: a message the handler shows would
// otherwise take the release, and the click the user made would be lost.
// The handlers run, then the click proceeds.
class frmDataEnv::FieldFocusEvents : public QObject {
public:
    explicit FieldFocusEvents(frmDataEnv& w) : QObject(&w), w_(w), release_(*this) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (!isUserFocusReason(reason) || busy_) return false;
        const bool in = e->type() == QEvent::FocusIn;
        pending_.push_back([this, field = static_cast<QWidget*>(o), in] {
            if (field == w_.form_->Text1) in ? w_.Text1_GotFocus() : w_.Text1_LostFocus();
            if (field == w_.form_->Text3) in ? w_.Text3_GotFocus() : w_.Text3_LostFocus();
        });
        if (reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton)
            release_.watch();
        else if (!release_.watching())
            runPending();
        return false;
    }

private:
    // Watches the whole application for the release of the press that moved
    // the focus, and runs the handlers there.
    class Release : public QObject {
    public:
        explicit Release(FieldFocusEvents& owner) : owner_(owner) {}
        ~Release() override { stop(); }
        void watch() {
            if (!watching_) qApp->installEventFilter(this);
            watching_ = true;
        }
        void stop() {
            if (watching_) qApp->removeEventFilter(this);
            watching_ = false;
        }
        bool watching() const { return watching_; }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::MouseButtonRelease) return false;
            // The press gave the clicked button the focus. A message box of
            // the handlers takes the focus from it, and with it the press:
            // the click is then made here, where the user let go.
            const QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            const bool wasDown = pressed && pressed->isDown();
            const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            owner_.runPending();
            if (wasDown && pressed && !pressed->isDown() && pressed->isEnabled() &&
                pressed->rect().contains(pressed->mapFromGlobal(at)))
                pressed->click();
            return false;
        }

    private:
        FieldFocusEvents& owner_;
        bool watching_ = false;
    };

    void runPending() {
        release_.stop();
        busy_ = true;  // a handler's own message box must not run another
        while (!pending_.empty()) {
            const auto handler = std::move(pending_.front());
            pending_.erase(pending_.begin());
            handler();
        }
        busy_ = false;
    }

    frmDataEnv& w_;
    Release release_;
    std::vector<std::function<void()>> pending_;
    bool busy_ = false;
};

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A pasted page goes in whole, and its translation comes out whole: the
// field's own limit would cut them without a word, and the marker words and
// tokens written during a run make the text longer than what was pasted.
void holdsAnyLength(QLineEdit* field) { field->setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace

// The translation fields and the buttons that work on them.
void frmDataEnv::buildTranslationControls() {
    translationView_ = std::make_shared<MainTranslationView>(*this);

    auto* box = new QGroupBox(QStringLiteral("Translation"), this);
    auto* col = new QVBoxLayout(box);
    auto* row = new QHBoxLayout();
    form_->Text1 = new QLineEdit(box);
    form_->Text1->setObjectName(QStringLiteral("Text1"));
    holdsAnyLength(form_->Text1);
    TypedText::guard(form_->Text1);
    form_->Text1->setToolTip(QStringLiteral("Enter english words/Phrases or sentence(s) to translate in this field"));
    form_->Command28 = new QPushButton(QStringLiteral("Remove Accents"), box);
    form_->Command28->setObjectName(QStringLiteral("Command28"));
    form_->Command28->setFont(QFont(QStringLiteral("Arial Unicode MS")));
    form_->Command28->setToolTip(
        QStringLiteral("This removes all ascents from any character from the Data to be Translated thus enabling "
                       "better consistency in data translation if use of ascented characters is not accurate."));
    connect(form_->Command28, &QPushButton::clicked, this, &frmDataEnv::Command28_Click);
    row->addWidget(form_->Text1, 1);
    row->addWidget(form_->Command28);
    col->addLayout(row);

    auto* buttons = new QHBoxLayout();
    form_->Command26 = makeButton(box, "Command26", QStringLiteral("Yoruba"));
    form_->Command23 = makeButton(box, "Command23", QStringLiteral("Igbo"));
    form_->Command24 = makeButton(box, "Command24", QStringLiteral("Hausa"));
    form_->Command25 = makeButton(box, "Command25", QStringLiteral("Other_Lang "));
    for (QPushButton* b : {form_->Command26, form_->Command23, form_->Command24, form_->Command25})
        buttons->addWidget(b);
    buttons->addStretch(1);
    col->addLayout(buttons);
    connect(form_->Command26, &QPushButton::clicked, this, [this] { Command26_Click(); });
    connect(form_->Command23, &QPushButton::clicked, this, [this] { Command23_Click(); });
    connect(form_->Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(form_->Command25, &QPushButton::clicked, this, [this] { Command25_Click(); });

    form_->Text2 = new QLineEdit(box);
    form_->Text2->setObjectName(QStringLiteral("Text2"));
    holdsAnyLength(form_->Text2);
    form_->Text2->setToolTip(
        QStringLiteral("Translated data displayed here. * indicates words that does not exist in the database. ** "
                       "indicates English word that has no translated data."));
    col->addWidget(form_->Text2);
    connect(form_->Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });

    auto* focus = new FieldFocusEvents(*this);
    form_->Text1->installEventFilter(focus);
    if (form_->Text3) form_->Text3->installEventFilter(focus);
    form_->translationArea->addWidget(box);
}

// Folds the sentence to translate in place, so that words typed with
// inconsistent accents still meet the dictionary's.
void frmDataEnv::Command28_Click() {
    QString sentence = form_->Text1->text();
    form_->Text1->setText(text::Remove_Accents_Translation(sentence));
}

// ---- the fields ----------------------------------------------------------------

void frmDataEnv::Text1_GotFocus() {
    MainState& v = vars();
    v.key_translation = kTranslationInUse;
    v.key_search.clear();
    if (quizOn(v)) {
        ui().MsgBox(kQuizRefusal + kQuizButtonClause, mb::OKOnly);
        form_->Text1->clear();
    }
}

// Keeps the sentence as typed and turns its signs into marker words. Leaving
// the field again without a new sentence keeps what was typed: the field then
// holds this handler's own rewrite.
void frmDataEnv::Text1_LostFocus() {
    MainState& v = vars();
    const QString field = form_->Text1->text();
    const bool ownRewrite = !lastText1Rewrite_.isNull() && (field == lastText1Rewrite_ || field == v.ENGCAPTURE);
    if (!ownRewrite) {
        v.ENGCAPTURE = field;
        v.Store_Translation_Data = field;
    }
    v.key_translation = kTranslationInUse;
    v.key_search.clear();
    if (quizOn(v)) {
        ui().MsgBox(kQuizRefusal + kQuizButtonClause, mb::OKOnly);
        form_->Text1->clear();
    } else {
        v.ENGCAPTURE = translation::PunctuationMarkerWords::toWords(v.ENGCAPTURE);
    }
    lastText1Rewrite_ = vb::LCase(v.ENGCAPTURE);
    form_->Text1->setText(lastText1Rewrite_);
}

void frmDataEnv::setText2(const QString& text) {
    if (text == form_->Text2->text()) return;
    {
        const QSignalBlocker block(form_->Text2);
        form_->Text2->setText(text);
    }
    Text2_Change();
}

// Marker words back to signs. Each rewrite is itself a change of the field,
// so in quiz mode the notice comes once for the change and once per rewrite.
void frmDataEnv::Text2_Change() {
    const auto restored = translation::PunctuationMarkerWords::toSigns(form_->Text2->text());
    if (quizOn(vars()))
        for (int i = 0; i <= restored.rewrites; ++i) ui().MsgBox(kQuizRefusal, mb::OKOnly);
    if (restored.rewrites == 0) return;
    const QSignalBlocker block(form_->Text2);
    form_->Text2->setText(restored.text);
}

void frmDataEnv::Text3_GotFocus() {
    vars().key_translation.clear();
    vars().key_search = kSearchInUse;
}

void frmDataEnv::Text3_LostFocus() {
    const translation::SearchBoxText left = translation::leaveSearchBox(form_->Text3->text());
    if (!left.refusedPercent) {
        form_->Text3->setText(left.text);
        return;
    }
    form_->Text3->setText(u'%' + left.text);
    ui().MsgBox(QStringLiteral("This mode of serching not currently supported"), mb::OKOnly);
    form_->Text3->setText(left.text);
}

// ---- translation into English ------------------------------------------------------

// The language buttons of both directions: refused in quiz mode; otherwise
// the output emptied, the method question and the run, with the sentence as
// typed back in the field.
void frmDataEnv::translationButton(const std::function<void()>& interactive, const std::function<void()>& automatic,
                                   const std::function<void()>& beforeQuestion) {
    form_->Text1->setFocus(Qt::OtherFocusReason);
    Text1_GotFocus();
    MainState& v = vars();
    if (quizOn(v)) {
        ui().MsgBox(kQuizRefusal + kQuizButtonClause, mb::OKOnly);
    } else {
        BusyScope busyOn(busy());
        setText2(QString());
        runChosenMethod(interactive, automatic, beforeQuestion);
    }
    form_->Text1->setText(v.Store_Translation_Data);
}

// The "Other_Lang" buttons of both directions: only the method question and
// the run (no quiz refusal, the output field is not emptied); the sentence
// as typed goes back into the field like after the other buttons, so that
// its marker words never stay on show.
void frmDataEnv::otherLangTranslationButton(const std::function<void()>& interactive,
                                            const std::function<void()>& automatic,
                                            const std::function<void()>& beforeQuestion) {
    runChosenMethod(interactive, automatic, beforeQuestion);
    form_->Text1->setText(vars().Store_Translation_Data);
}

void frmDataEnv::runChosenMethod(const std::function<void()>& interactive, const std::function<void()>& automatic,
                                 const std::function<void()>& beforeQuestion) {
    if (beforeQuestion) beforeQuestion();
    const int answer = ui().MsgBox(QStringLiteral("Use Interactive (more accurate) Translation Method?"),
                                   mb::YesNoCancel | mb::Question, QStringLiteral("Translation Method"));
    if (answer == mb::Yes) interactive();
    if (answer == mb::No) automatic();
}

// The buttons into English open the run's connection while the method
// question waits, so that the first sentence after the start costs about
// what a later one does.
void frmDataEnv::Command26_Click() {
    translationButton([this] { Reverse_Translate_Yoruba_Interactive(); }, [this] { Reverse_Translate_Yoruba(); },
                      [this] { intoEnglish().openAhead(); });
}

void frmDataEnv::Command23_Click() {
    translationButton([this] { Reverse_Translate_Ibo_Interactive(); }, [this] { Reverse_Translate_Ibo(); },
                      [this] { intoEnglish().openAhead(); });
}

void frmDataEnv::Command24_Click() {
    translationButton([this] { Reverse_Translate_Hausa_Interactive(); }, [this] { Reverse_Translate_Hausa(); },
                      [this] { intoEnglish().openAhead(); });
}

void frmDataEnv::Command25_Click() {
    otherLangTranslationButton([this] { Reverse_Translate_MyLang_Interactive(); },
                               [this] { Reverse_Translate_MyLang(); }, [this] { intoEnglish().openAhead(); });
}

// The information and choice windows the program installed, or plain
// message boxes where it installed none.
TranslationPrompts& frmDataEnv::translationPrompts() {
    TranslationPrompts* prompts = app().services().translationPrompts;
    return prompts ? *prompts : translation::fallbackPrompts();
}

translation::IntoEnglishEngine& frmDataEnv::intoEnglish() {
    if (!intoEnglish_)
        intoEnglish_ = std::make_shared<translation::IntoEnglishEngine>(
            [&data = ctx_.data] { return data.openConnection(); }, *translationView_, ui(), translationPrompts());
    return *intoEnglish_;
}

void frmDataEnv::Reverse_Translate_Yoruba() { intoEnglish().translate(Lang::Yoruba, translation::Method::Automatic); }
void frmDataEnv::Reverse_Translate_Ibo() { intoEnglish().translate(Lang::Ibo, translation::Method::Automatic); }
void frmDataEnv::Reverse_Translate_Hausa() { intoEnglish().translate(Lang::Hausa, translation::Method::Automatic); }
void frmDataEnv::Reverse_Translate_MyLang() { intoEnglish().translate(Lang::MyLang, translation::Method::Automatic); }
void frmDataEnv::Reverse_Translate_Yoruba_Interactive() {
    intoEnglish().translate(Lang::Yoruba, translation::Method::Interactive);
}
void frmDataEnv::Reverse_Translate_Ibo_Interactive() {
    intoEnglish().translate(Lang::Ibo, translation::Method::Interactive);
}
void frmDataEnv::Reverse_Translate_Hausa_Interactive() {
    intoEnglish().translate(Lang::Hausa, translation::Method::Interactive);
}
void frmDataEnv::Reverse_Translate_MyLang_Interactive() {
    intoEnglish().translate(Lang::MyLang, translation::Method::Interactive);
}

}  // namespace orv
