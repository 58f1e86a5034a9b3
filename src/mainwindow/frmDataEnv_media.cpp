#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/frmDataEnv.h"
#include "media/EntryMedia.h"
#include "media/PictureBox.h"
#include "platform/AudioMci.h"

namespace orv {

namespace {

enum class Face { Speaker, Dialogue, Picture };

// The pictures the media buttons show in place of a caption.
QIcon faceIcon(Face f) {
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 2));
    p.setBrush(QColor(90, 140, 210));
    switch (f) {
        case Face::Speaker: {
            p.drawPolygon(QPolygonF(
                {QPointF(4, 10), QPointF(9, 10), QPointF(15, 5), QPointF(15, 23), QPointF(9, 18), QPointF(4, 18)}));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(13, 8, 8, 12), -60 * 16, 120 * 16);
            p.drawArc(QRectF(14, 4, 12, 20), -60 * 16, 120 * 16);
            break;
        }
        case Face::Dialogue: {
            p.drawRoundedRect(QRectF(2, 3, 16, 11), 3, 3);
            p.setBrush(QColor(240, 180, 70));
            p.drawRoundedRect(QRectF(10, 13, 16, 11), 3, 3);
            break;
        }
        case Face::Picture: {
            p.setBrush(QColor(250, 250, 240));
            p.drawRect(QRectF(3, 5, 22, 18));
            p.setBrush(QColor(80, 160, 80));
            QPainterPath hill;
            hill.moveTo(4, 22);
            hill.lineTo(12, 12);
            hill.lineTo(17, 17);
            hill.lineTo(20, 14);
            hill.lineTo(24, 22);
            hill.closeSubpath();
            p.drawPath(hill);
            p.setBrush(QColor(240, 200, 60));
            p.drawEllipse(QRectF(18, 7, 5, 5));
            break;
        }
    }
    return QIcon(pm);
}

QToolButton* mediaButton(QWidget* parent, int number, Face face, const char* tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("Option%1").arg(number));
    b->setIcon(faceIcon(face));
    b->setIconSize(QSize(28, 28));
    b->setToolTip(QString::fromLatin1(tip));
    return b;
}

// The main window's recordings: its folder spellings, file parts and questions.
AudioMediaSpec audio(const char* column, const char* flag, const char* folder, const char* part, const char* question,
                     bool stopFirst = false) {
    AudioMediaSpec s;
    s.column = QString::fromLatin1(column);
    s.flagColumn = QString::fromLatin1(flag);
    s.folder = QString::fromLatin1(folder);
    s.filePart = QString::fromLatin1(part);
    s.question = QString::fromLatin1(question);
    s.stopFirst = stopFirst;
    return s;
}

const AudioMediaSpec& audioSpec(int button) {
    static const AudioMediaSpec option1 = audio("Yorubasound", "Yoruba_Multi_Ind", "\\Sound\\Yoruba\\", "Yoruba.wav",
                                                "No audio Data Found, RECORD Yoruba audio File?");
    static const AudioMediaSpec option2 =
        audio("Ibosound", "Ibo_Multi_Ind", "\\Sound\\Ibo\\", "Ibo.wav", "No Audio Data Found, RECORD Ibo audio File?");
    static const AudioMediaSpec option3 = audio("Hausasound", "Hausa_Multi_Ind", "\\Sound\\Hausa\\", "Hausa.wav",
                                                "No Audio Data Found, RECORD Hausa audio File?");
    static const AudioMediaSpec option13 = audio("Englishsound", "English_Multi_Ind", "\\sound\\English\\",
                                                 "English.wav", "No audio Data Found, RECORD English audio File?");
    static const AudioMediaSpec option6 =
        audio("dYorubasound", "dYoruba_Multi_Ind", "\\Sound\\Yoruba\\dialog\\", "dYoruba.wav",
              "No Audio Data Found, RECORD Yoruba Dialogue Audio File?", true);
    static const AudioMediaSpec option7 = audio("dIbosound", "dIbo_Multi_Ind", "\\Sound\\Ibo\\dialog\\", "dIbo.wav",
                                                "No Audio Data Found, RECORD Ibo Dialogue Audio File?");
    static const AudioMediaSpec option8 = audio("dHausasound", "dHausa_Multi_Ind", "\\Sound\\Hausa\\dialog\\",
                                                "dHausa.wav", "No Audio Data Found, RECORD Hausa Dialogue Audio File?");
    static const AudioMediaSpec option15 =
        audio("dEnglishsound", "dEnglish_Multi_Ind", "\\sound\\English\\dialog\\", "dEnglishsound.wav",
              "No audio Data Found, RECORD English audio File?");
    switch (button) {
        case 1:
            return option1;
        case 2:
            return option2;
        case 3:
            return option3;
        case 6:
            return option6;
        case 7:
            return option7;
        case 8:
            return option8;
        case 15:
            return option15;
        default:
            return option13;
    }
}

RecorderMediaSpec recorder(bool dialogue) {
    RecorderMediaSpec s;
    s.column = dialogue ? QStringLiteral("dMyLangsound") : QStringLiteral("MyLangsound");
    s.folder = dialogue ? QStringLiteral("\\Sound\\MyLang\\Dialog\\") : QStringLiteral("\\Sound\\MyLang\\");
    s.filePart = dialogue ? QStringLiteral("dMyLang.wav") : QStringLiteral("MyLang.wav");
    s.question = dialogue ? QStringLiteral("No Audio Data Found, RECORD Other Language Dialogue Audio File?")
                          : QStringLiteral("No Audio Data Found, RECORD Other_Lang audio File?");
    return s;
}

MultimediaSpec multimedia(const char* column, const char* flag, const char* folder, const char* tag) {
    MultimediaSpec s;
    s.column = QString::fromLatin1(column);
    s.flagColumn = QString::fromLatin1(flag);
    s.folder = QString::fromLatin1(folder);
    s.languageTag = QString::fromLatin1(tag);
    return s;
}

MultimediaSpec englishMultimedia() {
    MultimediaSpec s = multimedia("Englishvideo", "mEnglish_Multi_Ind", "\\video\\English\\", "english");
    s.question = QStringLiteral("No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?");
    s.title = QStringLiteral("Play Audio");
    s.importOnAnyLookupError = true;
    s.honourFileCancel = true;
    return s;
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

    Option13 = mediaButton(box, 13, Face::Speaker, "Play/Record English Audio File");
    Option15 = mediaButton(box, 15, Face::Dialogue, "Play/Record English Dialogue File");
    Option14 = mediaButton(box, 14, Face::Picture, "Play/Import Multimedia File for English");
    Option1 = mediaButton(box, 1, Face::Speaker, "Play/Record Yoruba Translated Audio File");
    Option6 = mediaButton(box, 6, Face::Dialogue, "Play/Record Yoruba Translated Dialogue File");
    Option10 = mediaButton(box, 10, Face::Picture, "Play/Import Multimedia File for Yoruba");
    Option2 = mediaButton(box, 2, Face::Speaker, "Play/Record Ibo Translated Audio File");
    Option7 = mediaButton(box, 7, Face::Dialogue, "Play/Record Ibo Translated Dialogue File");
    Option11 = mediaButton(box, 11, Face::Picture, "Play/Import Multimedia File for Ibo");
    Option3 = mediaButton(box, 3, Face::Speaker, "Play/Record Hausa Translated Audio File");
    Option8 = mediaButton(box, 8, Face::Dialogue, "Play/Record Hausa Translated Dialogue File");
    Option12 = mediaButton(box, 12, Face::Picture, "Play/Import Multimedia File for Hausa");
    Option5 = mediaButton(box, 5, Face::Speaker, "Play/Record Other Lang Translated Audio File");
    Option9 = mediaButton(box, 9, Face::Dialogue, "Play/Record Other Lang Translated Dialogue File");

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

void frmDataEnv::Option1_Click() { Entry_Audio_Play_Record(audioSpec(1), mediaWindow()); }
void frmDataEnv::Option2_Click() { Entry_Audio_Play_Record(audioSpec(2), mediaWindow()); }
void frmDataEnv::Option3_Click() { Entry_Audio_Play_Record(audioSpec(3), mediaWindow()); }
void frmDataEnv::Option6_Click() { Entry_Audio_Play_Record(audioSpec(6), mediaWindow()); }
void frmDataEnv::Option7_Click() { Entry_Audio_Play_Record(audioSpec(7), mediaWindow()); }
void frmDataEnv::Option8_Click() { Entry_Audio_Play_Record(audioSpec(8), mediaWindow()); }
void frmDataEnv::Option13_Click() { Entry_Audio_Play_Record(audioSpec(13), mediaWindow()); }
void frmDataEnv::Option15_Click() { Entry_Audio_Play_Record(audioSpec(15), mediaWindow()); }

void frmDataEnv::Option5_Click() {
    EntryMedia(MediaContext::fromRun()).recorderPlayRecord(recorder(false), mediaWindow());
}
void frmDataEnv::Option9_Click() {
    EntryMedia(MediaContext::fromRun()).recorderPlayRecord(recorder(true), mediaWindow());
}

void frmDataEnv::Option10_Click() {
    Multimedia_Play_Import(multimedia("Yorubavideo", "mYoruba_Multi_Ind", "\\Video\\Yoruba\\", "yoruba"),
                           mediaWindow());
}
void frmDataEnv::Option11_Click() {
    Multimedia_Play_Import(multimedia("Ibovideo", "mIbo_Multi_Ind", "\\Video\\Ibo\\", "ibo"), mediaWindow());
}
void frmDataEnv::Option12_Click() {
    Multimedia_Play_Import(multimedia("Hausavideo", "mHausa_Multi_Ind", "\\Video\\Hausa\\", "hausa"), mediaWindow());
}
void frmDataEnv::Option14_Click() { Multimedia_Play_Import(englishMultimedia(), mediaWindow()); }

}  // namespace orv
