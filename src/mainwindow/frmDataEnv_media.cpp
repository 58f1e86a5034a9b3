/*
 * Builds the grid of media buttons, one row per language, and routes their clicks. kMediaOptions
 * ties each button number to a language and a media kind, which choose the icon and tool tip when
 * the grid is built and the action when the button is clicked. A click runs its OptionN_Click
 * slot, then mediaButtonClick, which looks the number up again and passes a button spec and a
 * fresh MediaWindow on. The controls live in form_, where Picture1 and mediaArea must exist before
 * buildMediaControls runs.
 */
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "media/EntryMedia.h"
#include "media/MediaButtonTable.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"

namespace orv {

namespace {

// The media buttons by number: the language and media kind each one serves.
struct MediaOption {
    int number;
    Lang lang;
    MediaKind kind;
};

// Number 4 is absent because Option4 is the neutral focus button, and MyLang has no Multimedia
// entry. Numbers must stay unique, since the lookup stops at the first match.
constexpr MediaOption kMediaOptions[] = {
    {13, Lang::English, MediaKind::Audio},      {15, Lang::English, MediaKind::Dialogue},
    {14, Lang::English, MediaKind::Multimedia}, {1, Lang::Yoruba, MediaKind::Audio},
    {6, Lang::Yoruba, MediaKind::Dialogue},     {10, Lang::Yoruba, MediaKind::Multimedia},
    {2, Lang::Ibo, MediaKind::Audio},           {7, Lang::Ibo, MediaKind::Dialogue},
    {11, Lang::Ibo, MediaKind::Multimedia},     {3, Lang::Hausa, MediaKind::Audio},
    {8, Lang::Hausa, MediaKind::Dialogue},      {12, Lang::Hausa, MediaKind::Multimedia},
    {5, Lang::MyLang, MediaKind::Audio},        {9, Lang::MyLang, MediaKind::Dialogue},
};

// Scans the table in order. The returned reference stays valid because the table has static
// storage; an unlisted number such as 4 throws instead of returning.
const MediaOption& mediaOption(int number) {
    for (const MediaOption& o : kMediaOptions)
        if (o.number == number) return o;
    throw AppError(5, QStringLiteral("frmDataEnv"), QStringLiteral("Option%1 is no media button.").arg(number));
}

// A media button: its picture and tool tip are the shared table's for its
// language and media kind.
QToolButton* mediaButton(QWidget* parent, int number) {
    // Looked up before the button is allocated, so an unknown number throws with no widget made.
    const MediaOption& o = mediaOption(number);
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("Option%1").arg(number));
    b->setIcon(media::mediaButtonIcon(o.kind));
    b->setIconSize(QSize(media::kMediaButtonIconSize, media::kMediaButtonIconSize));
    b->setToolTip(media::mediaButtonToolTip(media::MediaButtonWindow::Main, o.lang, o.kind));
    return b;
}

}  // namespace

// What a media button does: the MyLang recordings open in the sound
// recorder, the others play or record in the window, multimedia files are
// shown, opened or imported.
void frmDataEnv::mediaButtonClick(int number) {
    const MediaOption& o = mediaOption(number);
    constexpr auto window = media::MediaButtonWindow::Main;
    // Language is tested before kind, so both MyLang buttons reach the recorder. Number 9 (MyLang,
    // Dialogue) stops here, 14 (English, Multimedia) takes the second branch and 6 (Yoruba,
    // Dialogue) falls through to the last.
    if (o.lang == Lang::MyLang)
        media::EntryMedia(media::MediaContext::fromRun())
            .recorderPlayRecord(media::recorderButtonSpec(window, o.lang, o.kind), mediaWindow());
    else if (o.kind == MediaKind::Multimedia)
        Multimedia_Play_Import(media::multimediaButtonSpec(window, o.lang), mediaWindow());
    else
        Entry_Audio_Play_Record(media::audioButtonSpec(window, o.lang, o.kind), mediaWindow());
}

// The current entry's play, record and import buttons.
void frmDataEnv::buildMediaControls() {
    form_->mmcAudio = newMmcAudio(this);
    form_->mmcAudio->setProperty("toolTip", QStringLiteral("Play Audio data"));
    form_->Picture1->setToolTip(QStringLiteral(
        "Displays Picture for graphical illustration.  Double Click on this image to display it in full."));

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("mediaButtons"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the headings and column 0 is kept for the language captions, so kinds start at
    // column 1.
    grid->addWidget(new QLabel(QStringLiteral("Audio"), box), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Dialogue"), box), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Multimedia"), box), 0, 3, Qt::AlignHCenter);

    // These must be made before the rows table below, which copies the pointers. The order of
    // creation also gives the default Tab order, so it follows the grid from left to right: 13,
    // 15, 14, then the next language.
    form_->Option13 = mediaButton(box, 13);
    form_->Option15 = mediaButton(box, 15);
    form_->Option14 = mediaButton(box, 14);
    form_->Option1 = mediaButton(box, 1);
    form_->Option6 = mediaButton(box, 6);
    form_->Option10 = mediaButton(box, 10);
    form_->Option2 = mediaButton(box, 2);
    form_->Option7 = mediaButton(box, 7);
    form_->Option11 = mediaButton(box, 11);
    form_->Option3 = mediaButton(box, 3);
    form_->Option8 = mediaButton(box, 8);
    form_->Option12 = mediaButton(box, 12);
    form_->Option5 = mediaButton(box, 5);
    form_->Option9 = mediaButton(box, 9);

    // Each row lists its buttons in heading order: Audio, Dialogue, Multimedia. A null pointer
    // marks a kind the language has no button for.
    const struct {
        const char* caption;
        QToolButton* buttons[3];
    } rows[] = {{"English", {form_->Option13, form_->Option15, form_->Option14}},
                {"Yoruba", {form_->Option1, form_->Option6, form_->Option10}},
                {"Igbo", {form_->Option2, form_->Option7, form_->Option11}},
                {"Hausa", {form_->Option3, form_->Option8, form_->Option12}},
                {"Other Lang", {form_->Option5, form_->Option9, nullptr}}};
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(row.caption), box), r, 0);
        // Column c lands in grid column c + 1: Option14 is c = 2 of the first row, so it goes to
        // cell (1, 3). Other Lang's null entry leaves cell (5, 3) empty.
        for (int c = 0; c < 3; ++c)
            if (row.buttons[c]) grid->addWidget(row.buttons[c], r, c + 1, Qt::AlignHCenter);
        ++r;
    }
    form_->mediaArea->addWidget(box);
    form_->mediaArea->addStretch(1);

    // The neutral button lies outside the visible area and takes the focus
    // after every action of a media button.
    form_->Option4 = new QRadioButton(QStringLiteral("Option4"), this);
    form_->Option4->setObjectName(QStringLiteral("Option4"));
    // Moved out of sight rather than hidden, because Qt gives no focus to a hidden widget. It is
    // in no layout, which would otherwise move it back.
    form_->Option4->setGeometry(-2000, -2000, 80, 20);

    connect(form_->Option1, &QToolButton::clicked, this, &frmDataEnv::Option1_Click);
    connect(form_->Option2, &QToolButton::clicked, this, &frmDataEnv::Option2_Click);
    connect(form_->Option3, &QToolButton::clicked, this, &frmDataEnv::Option3_Click);
    connect(form_->Option5, &QToolButton::clicked, this, &frmDataEnv::Option5_Click);
    connect(form_->Option6, &QToolButton::clicked, this, &frmDataEnv::Option6_Click);
    connect(form_->Option7, &QToolButton::clicked, this, &frmDataEnv::Option7_Click);
    connect(form_->Option8, &QToolButton::clicked, this, &frmDataEnv::Option8_Click);
    connect(form_->Option9, &QToolButton::clicked, this, &frmDataEnv::Option9_Click);
    connect(form_->Option13, &QToolButton::clicked, this, &frmDataEnv::Option13_Click);
    connect(form_->Option15, &QToolButton::clicked, this, &frmDataEnv::Option15_Click);
    connect(form_->Option10, &QToolButton::clicked, this, &frmDataEnv::Option10_Click);
    connect(form_->Option11, &QToolButton::clicked, this, &frmDataEnv::Option11_Click);
    connect(form_->Option12, &QToolButton::clicked, this, &frmDataEnv::Option12_Click);
    connect(form_->Option14, &QToolButton::clicked, this, &frmDataEnv::Option14_Click);
}

// Made anew for each click. The callbacks capture this window, so the result must not outlive it.
media::MediaWindow frmDataEnv::mediaWindow() {
    media::MediaWindow w;
    w.mmc = form_->mmcAudio;
    // Option4 is tested when the callback runs, not when it is made; without the button the focus
    // stays where it is.
    w.focusSink = [this] {
        if (form_->Option4) form_->Option4->setFocus(Qt::OtherFocusReason);
    };
    // Picture1_Click reads Multimedia99 at the moment it is called, so the path has to be set
    // before this callback is used.
    w.showPicture = [this] { Picture1_Click(); };
    return w;
}

// The number passed by each slot must agree with its table entry and its connect line; a mismatch
// would act on another language or media kind than the icon and tool tip show.
void frmDataEnv::Option1_Click() { mediaButtonClick(1); }
void frmDataEnv::Option2_Click() { mediaButtonClick(2); }
void frmDataEnv::Option3_Click() { mediaButtonClick(3); }
void frmDataEnv::Option5_Click() { mediaButtonClick(5); }
void frmDataEnv::Option6_Click() { mediaButtonClick(6); }
void frmDataEnv::Option7_Click() { mediaButtonClick(7); }
void frmDataEnv::Option8_Click() { mediaButtonClick(8); }
void frmDataEnv::Option9_Click() { mediaButtonClick(9); }
void frmDataEnv::Option10_Click() { mediaButtonClick(10); }
void frmDataEnv::Option11_Click() { mediaButtonClick(11); }
void frmDataEnv::Option12_Click() { mediaButtonClick(12); }
void frmDataEnv::Option13_Click() { mediaButtonClick(13); }
void frmDataEnv::Option14_Click() { mediaButtonClick(14); }
void frmDataEnv::Option15_Click() { mediaButtonClick(15); }

}  // namespace orv
