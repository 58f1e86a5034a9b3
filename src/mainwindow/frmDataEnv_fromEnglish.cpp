#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dictionary/AppContext.h"
#include "dictionary/Seams.h"
#include "mainwindow/frmDataEnv.h"
#include "translation/FallbackPrompts.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/TranslationAudio.h"

namespace orv {

namespace {

const QString kMethodQuestion = QStringLiteral("Use Interactive (more accurate) Translation Method?");
const QString kMethodTitle = QStringLiteral("Translation Method");

// One run into `target`: the translation field as it stands goes in, the
// output (when the run writes one) goes to the output field, and the field
// gets back the sentence with its signs as marker words, or, after the runs
// into MyLang, the text the run read.
void runFromEnglish(frmDataEnv& w, Lang target, translation::Method method) {
    const QString input = w.Text1->text();
    if (const auto out = w.fromEnglish().translate(target, method, input)) w.setText2(*out);
    w.Text1->setText(target == Lang::MyLang ? input : w.vars().ENGCAPTURE);
}

// The " Yoruba", "Igbo" and "Hausa" buttons: refused in quiz mode; otherwise
// the output emptied, the method question, the run, and the sentence as
// typed back in the field.
void languageButton(frmDataEnv& w, Lang target) {
    w.Text1->setFocus(Qt::OtherFocusReason);
    w.Text1_GotFocus();
    MainState& v = w.vars();
    if (v.Quiz_mode == u"YES") {
        ui().MsgBox(QStringLiteral("This feature is not available as the system is in QUIZ MODE.  Remove system from "
                                   "Quiz Mode before using this Sentence Translation Function by selecting the QUIZ "
                                   "MODE button"),
                    mb::OKOnly);
    } else {
        BusyScope busy(w.busy());
        w.setText2(QString());
        const int answer = ui().MsgBox(kMethodQuestion, mb::YesNoCancel | mb::Question, kMethodTitle);
        if (answer == mb::Yes) {
            v.langindicator = language(target).name;
            runFromEnglish(w, target, translation::Method::Interactive);
        } else if (answer == mb::No) {
            runFromEnglish(w, target, translation::Method::Automatic);
        }
    }
    w.Text1->setText(v.Store_Translation_Data);
}

}  // namespace

void frmDataEnv::buildFromEnglishControls() {
    auto* row = new QHBoxLayout();
    Label9 = new QLabel(QStringLiteral("Translate English to"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    row->addWidget(Label9);
    const auto button = [&](QPushButton*& b, const char* name, const QString& caption, void (frmDataEnv::*click)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        row->addWidget(b);
    };
    button(Command3, "Command3", QStringLiteral(" Yoruba"), &frmDataEnv::Command3_Click);
    button(Command5, "Command5", QStringLiteral("Igbo"), &frmDataEnv::Command5_Click);
    button(Command6, "Command6", QStringLiteral("Hausa"), &frmDataEnv::Command6_Click);
    button(Command15, "Command15", QStringLiteral("Other_Lang"), &frmDataEnv::Command15_Click);
    row->addStretch(1);
    translationArea->addLayout(row);
}

void frmDataEnv::Command3_Click() { languageButton(*this, Lang::Yoruba); }
void frmDataEnv::Command5_Click() { languageButton(*this, Lang::Ibo); }
void frmDataEnv::Command6_Click() { languageButton(*this, Lang::Hausa); }

// "Other_Lang": the method question and the run only (no quiz refusal, the
// output is not emptied first). The sentence as typed goes back into the
// field, as after the other buttons, so its marker words never stay on show.
void frmDataEnv::Command15_Click() {
    const int answer = ui().MsgBox(kMethodQuestion, mb::YesNoCancel | mb::Question, kMethodTitle);
    if (answer == mb::Yes) Translate_MyLang_Interactive();
    if (answer == mb::No) Translate_MyLang();
    Text1->setText(vars().Store_Translation_Data);
}

void frmDataEnv::Translate_Yoruba() { runFromEnglish(*this, Lang::Yoruba, translation::Method::Automatic); }
void frmDataEnv::Translate_Hausa() { runFromEnglish(*this, Lang::Hausa, translation::Method::Automatic); }
void frmDataEnv::Translate_Ibo() { runFromEnglish(*this, Lang::Ibo, translation::Method::Automatic); }
void frmDataEnv::Translate_MyLang() { runFromEnglish(*this, Lang::MyLang, translation::Method::Automatic); }
void frmDataEnv::Translate_Yoruba_Interactive() {
    runFromEnglish(*this, Lang::Yoruba, translation::Method::Interactive);
}
void frmDataEnv::Translate_Ibo_Interactive() { runFromEnglish(*this, Lang::Ibo, translation::Method::Interactive); }
void frmDataEnv::Translate_Hausa_Interactive() { runFromEnglish(*this, Lang::Hausa, translation::Method::Interactive); }
void frmDataEnv::Translate_MyLang_Interactive() {
    runFromEnglish(*this, Lang::MyLang, translation::Method::Interactive);
}

void frmDataEnv::Yoruba_audio_trans() {
    if (const auto l = translation::TranslationAudio::languageOf(vars().langindicator))
        translationAudio().lookUp(*l, MediaKind::Audio);
}

void frmDataEnv::Yoruba_audio_trans_dialogue() {
    if (const auto l = translation::TranslationAudio::languageOf(vars().langindicator))
        translationAudio().lookUp(*l, MediaKind::Dialogue);
}

translation::TranslationAudio& frmDataEnv::translationAudio() {
    if (!translationAudio_)
        translationAudio_ =
            std::make_shared<translation::TranslationAudio>(app().data(), app().programFolder(), vars());
    return *translationAudio_;
}

translation::FromEnglishTranslation& frmDataEnv::fromEnglish() {
    if (!fromEnglish_) {
        TranslationPrompts* prompts = app().state<Seams>().translationPrompts;
        if (!prompts) prompts = &translation::fallbackPrompts();
        fromEnglish_ = std::make_shared<translation::FromEnglishTranslation>(app().data(), *prompts, ui(), busy(),
                                                                             translationAudio());
    }
    return *fromEnglish_;
}

}  // namespace orv
