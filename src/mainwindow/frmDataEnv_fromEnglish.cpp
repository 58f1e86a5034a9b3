#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dictionary/AppContext.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "platform/Processes.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/TranslationAudio.h"

namespace orv {

namespace {

// Between the steps of a run the window's own events go through, every
// 50 ms at most: it repaints, and hears its close box and another copy's
// request to end, either of which ends the run without its output. The
// user's clicks and keys wait until the run is done.
translation::FromEnglishTranslation::GoOn eventsBetweenSteps() {
    return [since = QElapsedTimer()]() mutable {
        if (!since.isValid() || since.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            since.start();
        }
        return !app().processes().endRequested();
    };
}

}  // namespace

// One run into `target`: the translation field as it stands goes in, the
// output (when the run writes one) goes to the output field, and the field
// gets back the sentence with its signs as marker words, or, after the runs
// into MyLang, the text the run read. The output is written twice, each
// write running the output field's own handling: first with the end word,
// then, read back, without it.
void frmDataEnv::runFromEnglish(Lang target, translation::Method method) {
    const QString input = form_->Text1->text();
    // Closed during the run, the window hides at once but is destroyed only
    // once the run, which works in it, has unwound.
    const bool deletesOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    const auto out = fromEnglish().translate(target, method, input);
    setAttribute(Qt::WA_DeleteOnClose, deletesOnClose);
    if (deletesOnClose && !isVisible() && app().processes().endRequested()) deleteLater();
    if (out) {
        setText2(*out);
        if (const auto cut = translation::FromEnglishTranslation::withoutEndWord(form_->Text2->text())) setText2(*cut);
    }
    form_->Text1->setText(target == Lang::MyLang ? input : vars().ENGCAPTURE);
}

void frmDataEnv::buildFromEnglishControls() {
    auto* row = new QHBoxLayout();
    form_->Label9 = new QLabel(QStringLiteral("Translate English to"), this);
    form_->Label9->setObjectName(QStringLiteral("Label9"));
    row->addWidget(form_->Label9);
    const auto button = [&](QPushButton*& b, const char* name, const QString& caption, void (frmDataEnv::*click)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        row->addWidget(b);
    };
    button(form_->Command3, "Command3", QStringLiteral(" Yoruba"), &frmDataEnv::Command3_Click);
    button(form_->Command5, "Command5", QStringLiteral("Igbo"), &frmDataEnv::Command5_Click);
    button(form_->Command6, "Command6", QStringLiteral("Hausa"), &frmDataEnv::Command6_Click);
    button(form_->Command15, "Command15", QStringLiteral("Other_Lang"), &frmDataEnv::Command15_Click);
    row->addStretch(1);
    form_->translationArea->addLayout(row);
}

// The " Yoruba", "Igbo" and "Hausa" buttons; the interactive run first
// names its language for the recording look-up.
void frmDataEnv::fromEnglishButton(Lang target) {
    translationButton(
        [this, target] {
            vars().langindicator = language(target).name;
            runFromEnglish(target, translation::Method::Interactive);
        },
        [this, target] { runFromEnglish(target, translation::Method::Automatic); });
}

void frmDataEnv::Command3_Click() { fromEnglishButton(Lang::Yoruba); }
void frmDataEnv::Command5_Click() { fromEnglishButton(Lang::Ibo); }
void frmDataEnv::Command6_Click() { fromEnglishButton(Lang::Hausa); }

void frmDataEnv::Command15_Click() {
    otherLangTranslationButton([this] { Translate_MyLang_Interactive(); }, [this] { Translate_MyLang(); });
}

void frmDataEnv::Translate_Yoruba() { runFromEnglish(Lang::Yoruba, translation::Method::Automatic); }
void frmDataEnv::Translate_Hausa() { runFromEnglish(Lang::Hausa, translation::Method::Automatic); }
void frmDataEnv::Translate_Ibo() { runFromEnglish(Lang::Ibo, translation::Method::Automatic); }
void frmDataEnv::Translate_MyLang() { runFromEnglish(Lang::MyLang, translation::Method::Automatic); }
void frmDataEnv::Translate_Yoruba_Interactive() { runFromEnglish(Lang::Yoruba, translation::Method::Interactive); }
void frmDataEnv::Translate_Ibo_Interactive() { runFromEnglish(Lang::Ibo, translation::Method::Interactive); }
void frmDataEnv::Translate_Hausa_Interactive() { runFromEnglish(Lang::Hausa, translation::Method::Interactive); }
void frmDataEnv::Translate_MyLang_Interactive() { runFromEnglish(Lang::MyLang, translation::Method::Interactive); }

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
        translationAudio_ = std::make_shared<translation::TranslationAudio>(ctx_.data, ctx_.programFolder, vars());
    return *translationAudio_;
}

translation::FromEnglishTranslation& frmDataEnv::fromEnglish() {
    if (!fromEnglish_)
        fromEnglish_ = std::make_shared<translation::FromEnglishTranslation>(
            ctx_.data, translationPrompts(), ui(), busy(), translationAudio(), eventsBetweenSteps());
    return *fromEnglish_;
}

}  // namespace orv
