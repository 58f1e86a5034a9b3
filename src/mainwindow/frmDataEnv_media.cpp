#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/frmDataEnv.h"
#include "media/EntryMedia.h"
#include "media/MediaButtonTable.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"

namespace orv {

namespace {

QToolButton* mediaButton(QWidget* parent, int number, MediaKind kind, const char* tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("Option%1").arg(number));
    b->setIcon(mediaButtonIcon(kind));
    b->setIconSize(QSize(kMediaButtonIconSize, kMediaButtonIconSize));
    b->setToolTip(QString::fromLatin1(tip));
    return b;
}

// The media buttons by number: the language and media kind each one serves.
struct MediaOption {
    int number;
    Lang lang;
    MediaKind kind;
};

constexpr MediaOption kMediaOptions[] = {
    {13, Lang::English, MediaKind::Audio},      {15, Lang::English, MediaKind::Dialogue},
    {14, Lang::English, MediaKind::Multimedia}, {1, Lang::Yoruba, MediaKind::Audio},
    {6, Lang::Yoruba, MediaKind::Dialogue},     {10, Lang::Yoruba, MediaKind::Multimedia},
    {2, Lang::Ibo, MediaKind::Audio},           {7, Lang::Ibo, MediaKind::Dialogue},
    {11, Lang::Ibo, MediaKind::Multimedia},     {3, Lang::Hausa, MediaKind::Audio},
    {8, Lang::Hausa, MediaKind::Dialogue},      {12, Lang::Hausa, MediaKind::Multimedia},
    {5, Lang::MyLang, MediaKind::Audio},        {9, Lang::MyLang, MediaKind::Dialogue},
};

const MediaOption& mediaOption(int number) {
    for (const MediaOption& o : kMediaOptions)
        if (o.number == number) return o;
    throw AppError(5, QStringLiteral("frmDataEnv"), QStringLiteral("Option%1 is no media button.").arg(number));
}

// What a media button does: the MyLang recordings open in the sound
// recorder, the others play or record in the window, multimedia files are
// shown, opened or imported.
void mediaButtonClick(frmDataEnv& w, int number) {
    const MediaOption& o = mediaOption(number);
    constexpr auto window = MediaButtonWindow::Main;
    if (o.lang == Lang::MyLang)
        EntryMedia(MediaContext::fromRun()).recorderPlayRecord(recorderButtonSpec(window, o.lang, o.kind), w.mediaWindow());
    else if (o.kind == MediaKind::Multimedia)
        Multimedia_Play_Import(multimediaButtonSpec(window, o.lang), w.mediaWindow());
    else
        Entry_Audio_Play_Record(audioButtonSpec(window, o.lang, o.kind), w.mediaWindow());
}

}  // namespace

// The current entry's play, record and import buttons.
void frmDataEnv::buildMediaControls() {
    mmcAudio = newMmcAudio(this);
    mmcAudio->setProperty("toolTip", QStringLiteral("Play Audio data"));
    Picture1->setToolTip(QStringLiteral(
        "Displays Picture for graphical illustration.  Double Click on this image to display it in full."));

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("mediaButtons"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Audio"), box), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Dialogue"), box), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Multimedia"), box), 0, 3, Qt::AlignHCenter);

    Option13 = mediaButton(box, 13, MediaKind::Audio, "Play/Record English Audio File");
    Option15 = mediaButton(box, 15, MediaKind::Dialogue, "Play/Record English Dialogue File");
    Option14 = mediaButton(box, 14, MediaKind::Multimedia, "Play/Import Multimedia File for English");
    Option1 = mediaButton(box, 1, MediaKind::Audio, "Play/Record Yoruba Translated Audio File");
    Option6 = mediaButton(box, 6, MediaKind::Dialogue, "Play/Record Yoruba Translated Dialogue File");
    Option10 = mediaButton(box, 10, MediaKind::Multimedia, "Play/Import Multimedia File for Yoruba");
    Option2 = mediaButton(box, 2, MediaKind::Audio, "Play/Record Ibo Translated Audio File");
    Option7 = mediaButton(box, 7, MediaKind::Dialogue, "Play/Record Ibo Translated Dialogue File");
    Option11 = mediaButton(box, 11, MediaKind::Multimedia, "Play/Import Multimedia File for Ibo");
    Option3 = mediaButton(box, 3, MediaKind::Audio, "Play/Record Hausa Translated Audio File");
    Option8 = mediaButton(box, 8, MediaKind::Dialogue, "Play/Record Hausa Translated Dialogue File");
    Option12 = mediaButton(box, 12, MediaKind::Multimedia, "Play/Import Multimedia File for Hausa");
    Option5 = mediaButton(box, 5, MediaKind::Audio, "Play/Record Other Lang Translated Audio File");
    Option9 = mediaButton(box, 9, MediaKind::Dialogue, "Play/Record Other Lang Translated Dialogue File");

    const struct {
        const char* caption;
        QToolButton* buttons[3];
    } rows[] = {{"English", {Option13, Option15, Option14}},
                {"Yoruba", {Option1, Option6, Option10}},
                {"Igbo", {Option2, Option7, Option11}},
                {"Hausa", {Option3, Option8, Option12}},
                {"Other Lang", {Option5, Option9, nullptr}}};
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(row.caption), box), r, 0);
        for (int c = 0; c < 3; ++c)
            if (row.buttons[c]) grid->addWidget(row.buttons[c], r, c + 1, Qt::AlignHCenter);
        ++r;
    }
    mediaArea->addWidget(box);
    mediaArea->addStretch(1);

    // The neutral button lies outside the visible area and takes the focus
    // after every action of a media button.
    Option4 = new QRadioButton(QStringLiteral("Option4"), this);
    Option4->setObjectName(QStringLiteral("Option4"));
    Option4->setGeometry(-2000, -2000, 80, 20);

    connect(Option1, &QToolButton::clicked, this, &frmDataEnv::Option1_Click);
    connect(Option2, &QToolButton::clicked, this, &frmDataEnv::Option2_Click);
    connect(Option3, &QToolButton::clicked, this, &frmDataEnv::Option3_Click);
    connect(Option5, &QToolButton::clicked, this, &frmDataEnv::Option5_Click);
    connect(Option6, &QToolButton::clicked, this, &frmDataEnv::Option6_Click);
    connect(Option7, &QToolButton::clicked, this, &frmDataEnv::Option7_Click);
    connect(Option8, &QToolButton::clicked, this, &frmDataEnv::Option8_Click);
    connect(Option9, &QToolButton::clicked, this, &frmDataEnv::Option9_Click);
    connect(Option13, &QToolButton::clicked, this, &frmDataEnv::Option13_Click);
    connect(Option15, &QToolButton::clicked, this, &frmDataEnv::Option15_Click);
    connect(Option10, &QToolButton::clicked, this, &frmDataEnv::Option10_Click);
    connect(Option11, &QToolButton::clicked, this, &frmDataEnv::Option11_Click);
    connect(Option12, &QToolButton::clicked, this, &frmDataEnv::Option12_Click);
    connect(Option14, &QToolButton::clicked, this, &frmDataEnv::Option14_Click);
}

MediaWindow frmDataEnv::mediaWindow() {
    MediaWindow w;
    w.mmc = mmcAudio;
    w.focusSink = [this] {
        if (Option4) Option4->setFocus(Qt::OtherFocusReason);
    };
    w.showPicture = [this] { Picture1_Click(); };
    return w;
}

void frmDataEnv::Option1_Click() { mediaButtonClick(*this, 1); }
void frmDataEnv::Option2_Click() { mediaButtonClick(*this, 2); }
void frmDataEnv::Option3_Click() { mediaButtonClick(*this, 3); }
void frmDataEnv::Option5_Click() { mediaButtonClick(*this, 5); }
void frmDataEnv::Option6_Click() { mediaButtonClick(*this, 6); }
void frmDataEnv::Option7_Click() { mediaButtonClick(*this, 7); }
void frmDataEnv::Option8_Click() { mediaButtonClick(*this, 8); }
void frmDataEnv::Option9_Click() { mediaButtonClick(*this, 9); }
void frmDataEnv::Option10_Click() { mediaButtonClick(*this, 10); }
void frmDataEnv::Option11_Click() { mediaButtonClick(*this, 11); }
void frmDataEnv::Option12_Click() { mediaButtonClick(*this, 12); }
void frmDataEnv::Option13_Click() { mediaButtonClick(*this, 13); }
void frmDataEnv::Option14_Click() { mediaButtonClick(*this, 14); }
void frmDataEnv::Option15_Click() { mediaButtonClick(*this, 15); }

}  // namespace orv
