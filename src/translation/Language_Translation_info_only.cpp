/*
 * Adds a row of entry controls to the translation message window. The two buttons lead through
 * openEditor to the entry editor. The multimedia button passes on a description of Yoruba's video
 * column, with a callback that brings the picture back through Show_Multimedia_Picture, which
 * reads its name from the run's picture state.
 */
#include "translation/Language_Translation_info_only.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "dictionary/PictureHandover.h"
#include "media/PictureBox.h"
#include "dictionary/WindowServices.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "media/EntryPicture.h"

namespace orv {

namespace {

// Both callers are click slots, and an exception must not escape a slot into Qt's event loop, so
// the error is reported here.
void openEditor(const WindowServices& services, EntryEditMode mode) {
    try {
        services.openEntryEditor(mode);
    } catch (const AppError& e) {
        reportError(e);
    }
}

}  // namespace

Language_Translation_info_only::Language_Translation_info_only(const TranslationWindowRun& run)
    : TranslationWindow(Kind::Information, busyOf<Language_Translation_info_only>(),
                        QStringLiteral("Language_Translation_info_only"), run) {
    QWidget* area = entryArea();
    auto* row = new QHBoxLayout();
    Command3 = new QPushButton(QStringLiteral("Update"), area);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Update the record displayed above"));
    Command4 = new QPushButton(QStringLiteral("Add"), area);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Add a new record to the database"));
    for (QPushButton* b : {Command3, Command4}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    Option13 = new QToolButton(area);
    Option13->setObjectName(QStringLiteral("Option13"));
    Option13->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Option13->setToolTip(QStringLiteral("Play/Import Multimedia File for Yoruba"));
    CheckBox9 = new QCheckBox(area);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox9->setToolTip(QStringLiteral("Indicates Availability of Multimedia File for Yoruba"));
    // The box only indicates: clicks pass through it and it takes no focus, so the user cannot
    // change its state.
    CheckBox9->setAttribute(Qt::WA_TransparentForMouseEvents);
    CheckBox9->setFocusPolicy(Qt::NoFocus);
    Picture1 = new PictureBox(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(160, 120);
    row->addWidget(Command3);
    row->addWidget(Command4);
    row->addStretch(1);
    row->addWidget(Option13);
    row->addWidget(CheckBox9);
    row->addWidget(Picture1);
    // The cast requires the entry area's layout to be a QVBoxLayout. Index 0 puts the row above
    // whatever the layout already holds.
    static_cast<QVBoxLayout*>(area->layout())->insertLayout(0, row);
    // Measured after the row is inserted, so that the size hint counts it.
    area->resize(area->width(), area->sizeHint().height() + 200);

    connect(Command3, &QPushButton::clicked, this, &Language_Translation_info_only::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Language_Translation_info_only::Command4_Click);
    connect(Option13, &QToolButton::clicked, this, &Language_Translation_info_only::Option13_Click);
}

void Language_Translation_info_only::Command3_Click() {
    // The translated entry's sound stops before the entry is edited.
    try {
        // If either call throws an AppError, the editor still opens.
        mmcAudio->Stop();
        mmcAudio->Close();
    } catch (const AppError&) {
        // Nothing was playing that could be stopped.
    }
    openEditor(run().services, EntryEditMode::Update);
}

void Language_Translation_info_only::Command4_Click() {
    // The main window's Yoruba search comes back for the entry to be added.
    run().services.showMainYorubaSearch();
    openEditor(run().services, EntryEditMode::Add);
}

void Language_Translation_info_only::Option13_Click() {
    const LanguageInfo& l = language(Lang::Yoruba);
    media::MultimediaSpec spec;
    spec.column = l.videoColumn;
    spec.flagColumn = l.videoFlag;
    spec.folder = QStringLiteral("\\Video\\Yoruba\\");
    spec.languageTag = l.tag;
    spec.unusablePathIsMissing = true;
    media::MediaWindow w = mediaWindow();
    // The callback holds a bare this and must not be called once the window is gone.
    w.showPicture = [this] { Show_Multimedia_Picture(); };
    Multimedia_Play_Import(spec, w);
}

void Language_Translation_info_only::Show_Multimedia_Picture() {
    const QString& name = run().picture.Multimedia99;
    if (name.isEmpty()) {
        Picture1->clearPicture();
        return;
    }
    // Any result but 0 leaves the window at its present size.
    if (media::picture::display(*Picture1, name) != 0) return;
    // The picture lies below the message: enlarge the window to show it.
    const QRect r(Picture1->mapTo(this, QPoint(0, 0)), Picture1->size());
    // QRect::bottom() is the last row inside, hence >=: a picture 120 high at y 300 ends at row
    // 419, so a window 400 high grows to 429 and one 420 high stays. The width never shrinks.
    if (r.bottom() >= height()) resize(std::max(width(), r.right() + 10), r.bottom() + 10);
}

}  // namespace orv
