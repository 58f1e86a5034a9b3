/*
 * Shows the current entry of a search as a dialog, with its texts, picture, recordings and
 * multimedia, and tells the caller whether to go on to the next entry. The constructor builds the
 * controls and binds them to the shared recordset, and loadSteps then settles which picture is
 * shown. Buttons either act on the entry or leave the window; each way of leaving ends in
 * closeStepsOnce, which turns handBack_ into the FindNext text and the handedBack signal.
 * showResultWindowModally waits for that signal's value on behalf of a caller. The state shared
 * with the rest of the program, such as Multimedia99, FindNext and the recordset position, is
 * reached through ctx_.
 */
#include "results/play_all_searches.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "media/EntryMedia.h"
#include "media/EntryPicture.h"
#include "media/MediaButtonTable.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Recordset.h"
#include "entryview/AudioSearchText.h"
#include "entryview/AvailabilityBoxes.h"
#include "entryview/BoundBoxes.h"
#include "entryview/EntryFields.h"
#include "results/RecordsetRoutines.h"
#include "results/ResultControls.h"
#include "entryview/ResultMedia.h"

namespace orv {

const QString play_all_searches::kCaption = QStringLiteral("Search Result Data Display");

namespace {

const QString kExit = QStringLiteral("Exit");

// Builds a box whose text can be selected and copied but not typed over. The object name is what
// findChild and style sheets know the box by.
QLineEdit* lockedBox(QWidget* parent, const QString& name, const QString& tip, const QFont& font) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setToolTip(tip);
    e->setFont(font);
    return e;
}

// The buttons made here all carry the text "Option1"; only the object name tells them apart.
QRadioButton* neutralButton(QWidget* parent, const QString& name) {
    auto* b = new QRadioButton(QStringLiteral("Option1"), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

play_all_searches::play_all_searches() : play_all_searches(entryview::ResultContext::fromRun()) {}

// The sound device is made before the controls, because the media buttons and stopSound use
// c_->mmcAudio without testing it for null. As a child of the window it is deleted with it.
play_all_searches::play_all_searches(const entryview::ResultContext& ctx)
    : FormRoutines(busyOf<play_all_searches>()), ctx_(ctx), c_(std::make_unique<results::ResultControls>()) {
    setObjectName(QStringLiteral("play_all_searches"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    c_->mmcAudio = new MciDevice(ctx_.audio, ctx_.programFolder, this);
    c_->mmcAudio->setObjectName(QStringLiteral("mmcAudio"));
    buildControls();
    // The design area; the further controls lie to its right and come into
    // view when the user enlarges the window.
    resize(kDesignWidth, kDesignHeight);
}

// Defined here, where ResultControls is a complete type, because deleting the object held by c_
// needs the full definition.
play_all_searches::~play_all_searches() = default;

// The order matters: the build functions create the widgets and store them in c_, and only then
// can connectHandlers and the binding use those pointers. A control that is connected below but
// not created above would be a null or missing sender.
void play_all_searches::buildControls() {
    auto* outer = new QHBoxLayout(this);

    // ---- the design area ----
    auto* main = new QWidget(this);
    main->setMinimumWidth(760);
    auto* col = new QVBoxLayout(main);
    col->setContentsMargins(0, 0, 0, 0);
    col->addLayout(buildEntryTexts(main));
    col->addLayout(buildMediaArea(main), 1);
    col->addLayout(buildButtons(main));
    outer->addWidget(main);

    // ---- further controls, beyond the design area ----
    QWidget* further = buildFurtherControls();
    // Stretch 1 gives this area the width that is left over once it is visible; the design area is
    // added without a stretch.
    outer->addWidget(further, 1);
    // These controls stand beyond the window's design area: they come into
    // view when the user makes the window wider (resizeEvent).
    c_->extraArea = further;
    // Hidden from the start, so that the first layout is made for the design area alone.
    further->hide();

    connectHandlers();
    // Binding comes after buildEntryTexts has added each box with its column, so that the whole
    // set is bound in one go.
    c_->bound->bind();
    entryview::followCurrentRow(c_->DataList1, ctx_.entries);
    entryview::selectCurrentRow(c_->DataList1, ctx_.entries);
}

// The entry's texts, read-only, each bound to its column of the current row.
QGridLayout* play_all_searches::buildEntryTexts(QWidget* main) {
    results::ResultControls& c = *c_;
    QFont unicode(QStringLiteral("Arial Unicode MS"));
    // The hint asks for another sans serif face on a system where Arial Unicode MS is not
    // installed.
    unicode.setStyleHint(QFont::SansSerif);

    c.TextBox1 = lockedBox(main, QStringLiteral("TextBox1"), QStringLiteral("English Word or Phrase"), unicode);
    c.TextBox2 = new QPlainTextEdit(main);
    c.TextBox2->setObjectName(QStringLiteral("TextBox2"));
    c.TextBox2->setReadOnly(true);
    c.TextBox2->setFont(unicode);
    // The description is the one box with several lines; the limit keeps it from taking height
    // away from the picture below.
    c.TextBox2->setMaximumHeight(90);
    c.TextBox2->setToolTip(
        QStringLiteral("Displays detail meaning of the above English Word or Phrase. Comments "
                       "regarding remaining Langauges may be inserted here."));
    c.TextBox3 = lockedBox(main, QStringLiteral("TextBox3"),
                           QStringLiteral("Yoruba interpretation  of the English words/Phrases"), unicode);
    c.TextBox4 = lockedBox(main, QStringLiteral("TextBox4"),
                           QStringLiteral("Igbo interpretation  of the English words/Phrases"), unicode);
    c.TextBox5 = lockedBox(main, QStringLiteral("TextBox5"),
                           QStringLiteral("Hausa interpretation  of the English words/Phrases"), unicode);
    c.TextBox6 =
        lockedBox(main, QStringLiteral("TextBox6"),
                  QStringLiteral("List the Category by which this data can be grouped for searching purpose.  "
                                 "Note you may use more than one category by inserting a comma (,)  between them."),
                  unicode);

    // A row: the caption, the data version it holds (none for 0), the box.
    auto* texts = new QGridLayout();
    c.bound = new entryview::BoundBoxes(ctx_.entries, this);
    int row = 0;
    // Adds one line to the grid and registers its box with BoundBoxes, so the display and the
    // binding cannot get out of step. The box type is left open because the description is a
    // QPlainTextEdit and the others are QLineEdits. `row` is shared by reference and grows by one
    // per call: English lands in row 0, the description in row 1 and Category in row 5.
    auto addText = [&](const QString& label, int version, auto* box, const char* column) {
        texts->addWidget(new QLabel(label, main), row, 0);
        // English with version 1 gets "(V1)" in column 1; the description and the category pass 0
        // and leave that column empty, while their boxes still stand in column 2.
        if (version > 0) {
            auto* v = new QLabel(QStringLiteral("(V%1)").arg(version), main);
            v->setToolTip(QStringLiteral("Version %1 of VovuRerez Information Store Data").arg(version));
            texts->addWidget(v, row, 1);
        }
        texts->addWidget(box, row, 2);
        c.bound->add(box, QString::fromLatin1(column));
        ++row;
    };
    // The last argument is the column name in the recordset and need not match the label: "Igbo"
    // reads Ibo and "Category" reads Lession_Category.
    addText(QStringLiteral("English"), 1, c.TextBox1, "English");
    addText(QStringLiteral("Eng_Desc/\nComments"), 0, c.TextBox2, "English_desc");
    addText(QStringLiteral("Yoruba"), 2, c.TextBox3, "Yoruba");
    addText(QStringLiteral("Igbo"), 3, c.TextBox4, "Ibo");
    addText(QStringLiteral("Hausa"), 4, c.TextBox5, "Hausa");
    addText(QStringLiteral("Category"), 0, c.TextBox6, "Lession_Category");
    return texts;
}

// Media grid: a row per language, audio / dialogue / multimedia, each button
// with its availability box under it; the picture beside it.
QHBoxLayout* play_all_searches::buildMediaArea(QWidget* main) {
    auto* middle = new QHBoxLayout();
    auto* grid = new QGridLayout();
    QStyle* st = style();
    // The order of this array fixes the rows of the grid. It has to match the order of `rows`
    // below, since both are read with the same index, and the availability boxes look their row up
    // in it.
    const Lang rowLangs[4] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};
    // The pictures are this window's own; the tips are the shared table's.
    const struct Cell {
        // The number names the button and is its key in c_->Option. The numbers follow no pattern
        // across the grid, so connectMediaButtons has to repeat the same pairing of number,
        // language and kind; a change here needs the same change there.
        int option;
        QStyle::StandardPixmap icon;
        MediaKind kind;
    } rows[4][3] = {
        {{13, QStyle::SP_MediaPlay, MediaKind::Audio},
         {15, QStyle::SP_MediaVolume, MediaKind::Dialogue},
         {14, QStyle::SP_FileDialogContentsView, MediaKind::Multimedia}},
        {{22, QStyle::SP_MediaPlay, MediaKind::Audio},
         {19, QStyle::SP_MediaVolume, MediaKind::Dialogue},
         {16, QStyle::SP_FileDialogContentsView, MediaKind::Multimedia}},
        {{21, QStyle::SP_MediaPlay, MediaKind::Audio},
         {18, QStyle::SP_MediaVolume, MediaKind::Dialogue},
         {11, QStyle::SP_FileDialogContentsView, MediaKind::Multimedia}},
        {{20, QStyle::SP_MediaPlay, MediaKind::Audio},
         {17, QStyle::SP_MediaVolume, MediaKind::Dialogue},
         {12, QStyle::SP_FileDialogContentsView, MediaKind::Multimedia}},
    };
    // Each language takes two grid rows, the buttons in row 2 * r and the availability boxes in
    // the row below. For Ibo, r is 2, so its caption and buttons stand in row 4 and its boxes in
    // row 5. Column 0 holds the caption, which moves the three buttons to columns 1 to 3.
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(language(rowLangs[r]).caption, main), 2 * r, 0);
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = rows[r][c];
            auto* b = new QToolButton(main);
            b->setObjectName(QStringLiteral("Option%1").arg(cell.option));
            b->setIcon(st->standardIcon(cell.icon));
            b->setToolTip(media::mediaButtonToolTip(media::MediaButtonWindow::Result, rowLangs[r], cell.kind));
            b->setAutoRaise(true);
            // Kept by number, so that connectMediaButtons can find the button again after the
            // layout is done.
            c_->Option[cell.option] = b;
            grid->addWidget(b, 2 * r, c + 1, Qt::AlignCenter);
        }
    }
    // One model, shown here and on the main window.
    entryview::makeAvailabilityBoxes(
        main, c_->CheckBox, ctx_.availability, [&](Lang lang, MediaKind kind, QCheckBox* box) {
            // Turns the language back into its row: Hausa is at index 3, so its boxes go to row 7.
            // A language that is not in rowLangs would give index 4 and so row 9, below the grid.
            // The column comes from the numeric value of `kind`, so the boxes stand under their
            // buttons only while MediaKind counts in the order audio, dialogue, multimedia.
            const auto r = std::find(std::begin(rowLangs), std::end(rowLangs), lang) - std::begin(rowLangs);
            grid->addWidget(box, 2 * int(r) + 1, int(kind) + 1, Qt::AlignCenter);
        });
    middle->addLayout(grid);

    PictureBox* picture = c_->Picture1 = new PictureBox(main);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setToolTip(
        QStringLiteral("Displays Picture for graphical illustration.  Double Click on this image to "
                       "display it in full."));
    // Keeps the picture readable when the window is made small; the stretch of 1 below lets it
    // take the spare width.
    picture->setMinimumSize(300, 220);
    middle->addWidget(picture, 1);
    return middle;
}

QHBoxLayout* play_all_searches::buildButtons(QWidget* main) {
    results::ResultControls& c = *c_;
    auto* buttons = new QHBoxLayout();
    c.Command4 = new QPushButton(QStringLiteral("Find Next"), main);
    c.Command4->setObjectName(QStringLiteral("Command4"));
    c.Command4->setToolTip(QStringLiteral("Finds the next item on your search result list"));
    // As the default button it is also pressed by Enter, so the user can step through the results
    // from the keyboard.
    c.Command4->setDefault(true);
    c.Command5 = new QPushButton(QStringLiteral("Previous"), main);
    c.Command5->setObjectName(QStringLiteral("Command5"));
    c.Command6 = new QPushButton(QStringLiteral("Update Data"), main);
    c.Command6->setObjectName(QStringLiteral("Command6"));
    c.Command6->setToolTip(QStringLiteral("Opens the Update Form to allow you to change an item's data"));
    c.Command7 = new QPushButton(kExit, main);
    c.Command7->setObjectName(QStringLiteral("Command7"));
    for (QPushButton* b : {c.Command4, c.Command5, c.Command6, c.Command7}) buttons->addWidget(b);
    return buttons;
}

// Navigation, the translated-audio searches, the neutral focus targets, the
// entry list and the entry's fields.
QWidget* play_all_searches::buildFurtherControls() {
    results::ResultControls& c = *c_;
    auto* scroll = new QScrollArea(this);
    // Lets the inner widget grow with the scroll area; scroll bars appear only when the controls
    // need more room than there is.
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(0);
    auto* extra = new QWidget(scroll);
    scroll->setWidget(extra);
    auto* ecol = new QVBoxLayout(extra);

    auto* nav = new QHBoxLayout();
    c.Command3 = new QPushButton(QStringLiteral("Find Previous"), extra);
    c.Command3->setObjectName(QStringLiteral("Command3"));
    c.Command1 = new QPushButton(kExit, extra);
    c.Command1->setObjectName(QStringLiteral("Command1"));
    c.Command2 = new QPushButton(QStringLiteral("Cancel"), extra);
    c.Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {c.Command3, c.Command1, c.Command2}) nav->addWidget(b);
    ecol->addLayout(nav);

    auto* searchRow = new QGridLayout();
    buildTranslatedAudioSearches(extra, searchRow);
    ecol->addLayout(searchRow);

    auto* neutral = new QHBoxLayout();
    // These buttons get no click handler in this window. Option4 and Option9 serve as places to
    // put the focus after a media action, so that it does not stay on the button that started it.
    c.Option2 = neutralButton(extra, QStringLiteral("Option2"));
    c.Option3 = neutralButton(extra, QStringLiteral("Option3"));
    c.Option4 = neutralButton(extra, QStringLiteral("Option4"));
    c.Option9 = neutralButton(extra, QStringLiteral("Option9"));
    c.Option10 = neutralButton(extra, QStringLiteral("Option10"));
    for (QRadioButton* b : {c.Option2, c.Option3, c.Option4, c.Option9, c.Option10}) neutral->addWidget(b);
    ecol->addLayout(neutral);

    // The call returns the view and fills in DataList1Model through the pointer; DataList1_Click
    // later needs both to find the entry that was clicked.
    c.DataList1 = entryview::makeEntryList(extra, &c.DataList1Model);
    c.DataList1->setMinimumHeight(160);
    ecol->addWidget(c.DataList1);
    c.Fields = new entryview::EntryFields(true, extra);
    ecol->addWidget(c.Fields);
    return scroll;
}

// Option5 to Option8: the translated-audio searches, a caption over each.
void play_all_searches::buildTranslatedAudioSearches(QWidget* extra, QGridLayout* row) {
    // Only numbers and texts stand here; the language that belongs to each number is set in
    // connectMediaButtons, and the two tables have to agree.
    const struct {
        int option;
        const char* label;
        const char* tip;
    } searches[] = {{5, "Yoruba", "Search for Translated data in Yoruba"},
                    {6, "Ibo", "Search for Translated data in Ibo"},
                    {7, "Hausa", "Search for Translated data in Hausa"},
                    {8, "Other_Lang", "Search for Translated data in Other Lang"}};
    // Counts grid columns: the caption goes to row 0 and its button to row 1 of the same column,
    // so Option5 is in column 0 and Option8 in column 3.
    int c = 0;
    for (const auto& s : searches) {
        row->addWidget(new QLabel(QString::fromLatin1(s.label), extra), 0, c, Qt::AlignCenter);
        auto* b = new QToolButton(extra);
        b->setObjectName(QStringLiteral("Option%1").arg(s.option));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        b->setToolTip(QString::fromLatin1(s.tip));
        c_->Option[s.option] = b;
        row->addWidget(b, 1, c, Qt::AlignCenter);
        ++c;
    }
}

// Runs once, after all controls exist. The widgets are senders and the window is the receiver, so
// Qt drops the connections by itself when either is destroyed.
void play_all_searches::connectHandlers() {
    const results::ResultControls& c = *c_;
    connect(c.Command4, &QPushButton::clicked, this, &play_all_searches::Command4_Click);
    connect(c.Command3, &QPushButton::clicked, this, &play_all_searches::Command3_Click);
    connect(c.Command5, &QPushButton::clicked, this, &play_all_searches::Command5_Click);
    connect(c.Command7, &QPushButton::clicked, this, &play_all_searches::Command7_Click);
    connect(c.Command1, &QPushButton::clicked, this, &play_all_searches::Command1_Click);
    connect(c.Command6, &QPushButton::clicked, this, &play_all_searches::Command6_Click);
    connect(c.DataList1, &QListView::clicked, this, &play_all_searches::DataList1_Click);
    connect(c.Picture1, &PictureBox::clicked, this, &play_all_searches::Picture1_Click);
    connect(c.Picture1, &PictureBox::doubleClicked, this, &play_all_searches::Picture1_DblClick);
    connectMediaButtons();
}

// The media buttons by what they act on: Option13 to Option22 play or record
// a recording, Option11, 12, 14 and 16 show or import the multimedia file,
// Option5 to Option8 run the translated-audio searches.
void play_all_searches::connectMediaButtons() {
    using entryview::Recording;
    // Each line ties a button number to what it plays or records: 13 is the English pronunciation,
    // 17 the Hausa dialogue. The numbers must be ones that buildMediaArea has stored in
    // c_->Option.
    const struct {
        int option;
        Lang lang;
        Recording kind;
    } audio[] = {{13, Lang::English, Recording::Pronunciation}, {15, Lang::English, Recording::Dialogue},
                 {22, Lang::Yoruba, Recording::Pronunciation},  {19, Lang::Yoruba, Recording::Dialogue},
                 {21, Lang::Ibo, Recording::Pronunciation},     {18, Lang::Ibo, Recording::Dialogue},
                 {20, Lang::Hausa, Recording::Pronunciation},   {17, Lang::Hausa, Recording::Dialogue}};
    // The lambda copies `a`, because the table is a local that is gone by the time a button is
    // clicked.
    for (const auto& a : audio)
        connect(c_->Option[a.option], &QToolButton::clicked, this, [this, a] { audioButton(a.lang, a.kind); });
    const std::pair<int, Lang> multimedia[] = {
        {14, Lang::English}, {16, Lang::Yoruba}, {11, Lang::Ibo}, {12, Lang::Hausa}};
    for (const auto& [n, lang] : multimedia)
        connect(c_->Option[n], &QToolButton::clicked, this, [this, lang] { multimediaButton(lang); });
    const std::pair<int, Lang> searches[] = {{5, Lang::Yoruba}, {6, Lang::Ibo}, {7, Lang::Hausa}, {8, Lang::MyLang}};
    for (const auto& [n, lang] : searches)
        connect(c_->Option[n], &QToolButton::clicked, this, [this, lang] { translatedAudioSearch(lang); });
}

// The further controls show only while the window is wider than kDesignWidth + kExtraWidth; at
// exactly that width they stay hidden. extraArea is set in buildControls, which the constructor
// calls before its own resize, so it is there when the first resize event arrives.
void play_all_searches::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    c_->extraArea->setVisible(width() > kDesignWidth + kExtraWidth);
}

// ---- load and close -------------------------------------------------------------

void play_all_searches::Form_Load() { loadSteps(); }

// Do_not_display_pic works as a flag for one run of these steps: it is emptied first, tested after
// the loop and emptied again at the end. If it has been filled in between, the final display is
// skipped. DataList1_Click runs the same steps for a newly chosen entry.
void play_all_searches::loadSteps() {
    ctx_.picture.Do_not_display_pic.clear();
    entryview::refreshAvailabilityQuietly();

    // A search that left its language tag in Multimedia99 (and whose
    // language the availability step did not already resolve) shows that
    // language's picture.
    for (Lang lang : {Lang::Yoruba, Lang::Hausa, Lang::English, Lang::Ibo}) {
        const LanguageInfo& l = language(lang);
        // Multimedia99 holds either a language tag or a full path. Once a tag has been replaced by
        // a path below, the later languages find no match and are passed over.
        if (ctx_.picture.Multimedia99 != l.tag) continue;
        QString stored;
        // A recordset that cannot deliver the column, for example because there is no current row,
        // leaves `stored` empty, and the steps go on without a message.
        try {
            stored = ctx_.entries.text(l.videoColumn);
        } catch (const AppError&) {
        }
        // The box is emptied first when the entry has no picture in this language, so that a
        // picture from an earlier entry does not seem to belong to this one.
        if (!isPicturePath(stored)) Clear_Picture();
        // With an empty stored path this is the program folder alone, and Picture1_Click then
        // relies on the fallback of showWithFallback, which is given the entry's recordset for
        // that purpose.
        ctx_.picture.Multimedia99 = ctx_.programFolder + stored;
        Picture1_Click();
    }
    if (ctx_.picture.Do_not_display_pic.isEmpty()) Picture1_Click();
    ctx_.picture.Do_not_display_pic.clear();
}

namespace {

// Gives the text form of the hand-back for FindNext: Next is "YES", End is "END" and Other is
// "NO". Setting both from one place keeps the text and the signal saying the same.
QString findNextText(HandBack back) {
    switch (back) {
        case HandBack::Next:
            return QStringLiteral("YES");
        case HandBack::End:
            return QStringLiteral("END");
        case HandBack::Other:
            break;
    }
    return QStringLiteral("NO");
}

// The main window's picture box shows the closing entry's picture; any
// failure leaves it empty rather than showing an earlier entry's.
void showClosingPicture(const entryview::ResultContext& ctx) {
    // Without a main picture box there is nothing to do.
    if (PictureBox* picture = app().services().mainPicture()) {
        PictureBox& box = *picture;
        bool shown = false;
        try {
            // Englishvideo only decides whether a picture is tried at all; the path displayed is
            // the one in Multimedia99. A result other than 0 counts as not shown, as does an error
            // thrown while reading the row.
            if (!ctx.entries.text(u"Englishvideo").isEmpty()) shown = media::picture::display(box, ctx.picture.Multimedia99) == 0;
        } catch (const AppError&) {
        }
        if (!shown) {
            box.clearPicture();
            box.setVisible(true);
        }
    }
}

}  // namespace

// Whatever closes the window hands back "go on" only after Find Next, Find
// Previous or Previous; the window's public variable says the same.
void play_all_searches::closeStepsOnce() {
    // Both closeEvent and done call this, and one close can pass through both, since
    // QDialog::closeEvent rejects a visible dialog and that leads to done. The flag is set before
    // the other steps, so the second call returns at once and the caller gets one signal per
    // showing.
    if (closeStepsRan_) return;
    closeStepsRan_ = true;
    // Anything but Next becomes End, so the Other that showEvent sets never reaches the caller
    // through this signal. Closing with the title bar button therefore gives "END".
    if (handBack_ != HandBack::Next) handBack_ = HandBack::End;
    ctx_.search.FindNext = findNextText(handBack_);
    showClosingPicture(ctx_);
    stopSound();
    // The signal goes out last, when FindNext, the main picture and the sound device are already
    // in their final state for the listener.
    Q_EMIT handedBack(handBack_);
}

// Stops and then closes the device. An error here, such as from a device with nothing open, is
// dropped, because it must not keep the window from closing.
void play_all_searches::stopSound() {
    try {
        c_->mmcAudio->Stop();
        c_->mmcAudio->Close();
    } catch (const AppError&) {
    }
}

void closeResultWindow() {
    if (form<play_all_searches>().isLoaded()) {
        form<play_all_searches>().unload();
        return;
    }
    // No window: the steps of its close that do not need one.
    const entryview::ResultContext ctx = entryview::ResultContext::fromRun();
    // A "YES" that is already there is kept, so a search that is to go on is not ended by closing
    // a window that was not open; "NO" or an empty text becomes "END".
    if (ctx.search.FindNext != u"YES") ctx.search.FindNext = findNextText(HandBack::End);
    showClosingPicture(ctx);
}

// Shows the window and returns what it handed back. With `unloadFirst` a window still loaded from
// before is closed first, so the one shown is loaded anew. `back` starts as Other, which is what
// the caller gets if no signal arrives.
HandBack showResultWindowModally(bool unloadFirst) {
    if (unloadFirst) closeResultWindow();
    HandBack back = HandBack::Other;
    play_all_searches& w = form<play_all_searches>().ensureLoaded();
    // The window must be loaded before it can be connected. The lambda writes to a local by
    // reference, so the connection is cut again before the function returns; if the window is
    // already gone by then, the disconnect does nothing.
    const QMetaObject::Connection c =
        QObject::connect(&w, &play_all_searches::handedBack, [&back](HandBack b) { back = b; });
    form<play_all_searches>().showModal();
    QObject::disconnect(c);
    return back;
}

// Each showing starts with nothing handed back yet.
void play_all_searches::showEvent(QShowEvent* e) {
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. They are not a new showing, and resetting here would let the close steps run a
    // second time or lose a hand-back already set.
    if (!e->spontaneous()) {
        closeStepsRan_ = false;
        handBack_ = HandBack::Other;
        ctx_.search.FindNext = findNextText(handBack_);
    }
    QDialog::showEvent(e);
}

void play_all_searches::closeEvent(QCloseEvent* e) {
    closeStepsOnce();
    QDialog::closeEvent(e);
}

// Escape reaches a dialog through reject and done without a close event, so the close steps have
// to be started from here as well.
void play_all_searches::done(int r) {
    closeStepsOnce();
    QDialog::done(r);
    // A closed window is finished with: the next showing loads a new one and
    // runs its load steps for the entry then current.
    if (form<play_all_searches>().loaded() == this) form<play_all_searches>().unload();
}

// ---- navigation -----------------------------------------------------------------

void play_all_searches::findNextSteps() {
    // Set before the unload, because closeStepsOnce runs during the close and would turn any other
    // value into End.
    handBack_ = HandBack::Next;
    ctx_.search.FindNext = findNextText(handBack_);
    form<play_all_searches>().unload();
    // The main window's boxes show what the entry has now, including any
    // recording made while the window was open.
    BusyScope busy(this->busy());
    entryview::refreshAvailabilityQuietly();
}

void play_all_searches::Command4_Click() { findNextSteps(); }

void play_all_searches::Command3_Click() {
    // The direction travels only in this indicator. The hand-back is Next, just as for Find Next,
    // so the caller has to read the indicator to know that it should step backwards.
    ctx_.search.prev_data_indicator = QStringLiteral("YES");
    findNextSteps();
}

// The search or walk goes on from the top of the list: the recordset is put
// before its first row, so the caller's step to the next row lands on the
// first one and examines it too.
void play_all_searches::Command5_Click() {
    ctx_.entries.moveTo(-1);
    findNextSteps();
}

// handBack_ is left as showEvent set it, so closeStepsOnce makes it End and the search that opened
// the window stops.
void play_all_searches::Command7_Click() { form<play_all_searches>().unload(); }
void play_all_searches::Command1_Click() { form<play_all_searches>().unload(); }

void play_all_searches::DataList1_Click() {
    // A click that yields no entry leaves the picture and the remembered path as they are.
    if (!entryview::entryListClick(c_->DataList1, c_->DataList1Model)) return;
    // Show the clicked entry as a new showing would.
    Clear_Picture();
    loadSteps();
}

// ---- picture ------------------------------------------------------------------

void play_all_searches::Picture1_Click() {
    media::picture::showWithFallback(*c_->Picture1, ctx_.picture.Multimedia99, ctx_.entries);
}

void play_all_searches::Picture1_DblClick() {
    // The quotes keep a path with spaces together as one argument.
    SEx(QLatin1Char('"') + ctx_.picture.Multimedia99 + QLatin1Char('"'), ctx_.programFolder, QStringLiteral("open"));
}

void play_all_searches::Clear_Picture() {
    c_->Picture1->clearPicture();
    c_->Picture1->setVisible(true);
}

// ---- maintenance window -----------------------------------------------------------

void play_all_searches::Command6_Click() {
    // The current row is checked before any text is read, so an empty result gives the user a
    // message instead of an error from the recordset.
    db::Recordset& rs = ctx_.entries;
    if (!rs.hasCurrent()) {
        ui().MsgBox(QStringLiteral("No entry is shown, so there is nothing to update."), mb::Exclamation,
                    QStringLiteral("Update Data"));
        return;
    }
    ctx_.entryCopy.Rec_add_Indicator.clear();
    // The maintenance window keeps it as its catedata, from where the
    // category browsing takes it back once that window has closed.
    UpdateDataRequest request;
    request.catedata = ctx_.search.category_data;
    // The maintenance window gets copies of the entry's texts through entryCopy. They are taken at
    // the moment of the click and do not follow the recordset if it moves later.
    ctx_.entryCopy.GVENG_TRIM = rs.text(u"English");
    ctx_.entryCopy.GVYoruba_words = rs.text(u"Yoruba");
    ctx_.entryCopy.GVIbo_words = rs.text(u"Ibo");
    ctx_.entryCopy.GVHausa_words = rs.text(u"Hausa");
    ctx_.entryCopy.GVMyLang_words = rs.text(u"MyLang");
    ctx_.entryCopy.GVLess_Category = rs.text(u"Lession_Category");
    ctx_.entryCopy.GVEng_desc = rs.text(u"English_desc");
    ctx_.entryCopy.GVCatorder = rs.text(u"cat_order");
    // The device is closed before the other window opens, so a recording does not play on behind
    // it or stay held open by this one.
    stopSound();
    app().services().showUpdateForUpdate(request);
}

// ---- media buttons ----------------------------------------------------------------

media::MediaWindow play_all_searches::mediaWindow() {
    media::MediaWindow w;
    w.mmc = c_->mmcAudio;
    w.focusSink = [this] { c_->Option4->setFocus(); };
    w.showPicture = [this] { Picture1_Click(); };
    w.tagAfterShow = true;
    w.forgetImportChoice = true;
    return w;
}

// The shared steps tell the user about their own failures; anything they
// let through (the recording window failing to open) is reported here.
void play_all_searches::audioButton(Lang lang, entryview::Recording kind) {
    // Errors are caught inside the handler because an exception must not pass out of a slot into
    // Qt's event loop.
    try {
        Entry_Audio_Play_Record(entryview::resultAudioSpec(lang, kind), mediaWindow());
    } catch (const AppError& e) {
        reportError(e);
    }
}

void play_all_searches::multimediaButton(Lang lang) {
    try {
        Multimedia_Play_Import(entryview::resultMultimediaSpec(lang), mediaWindow());
    } catch (const AppError& e) {
        reportError(e);
    }
}

// ---- sound recorder ---------------------------------------------------------------

void play_all_searches::playRecordSound(Lang lang) {
    entryview::playOrRecordSound(lang, [this] { c_->Option4->setFocus(); });
}

void play_all_searches::PlayRecord_Yoruba_Sound() { playRecordSound(Lang::Yoruba); }
void play_all_searches::PlayRecord_Ibo_Sound() { playRecordSound(Lang::Ibo); }
void play_all_searches::PlayRecord_Hausa_Sound() { playRecordSound(Lang::Hausa); }
void play_all_searches::PlayRecord_MyLang_Sound() { playRecordSound(Lang::MyLang); }

void play_all_searches::Replay_Yoruba_Sound() {
    entryview::replaySound(Lang::Yoruba, [this] { c_->Option9->setFocus(); });
}

// ---- translated-audio searches ------------------------------------------------------

// Steps through the entries whose English key matches the last search and
// offers each one's recording in `lang`; every way out closes the window, so
// the search that showed it ends.
void play_all_searches::translatedAudioSearch(Lang lang) {
    BusyScope busy(this->busy());
    const LanguageInfo& l = language(lang);

    // The shared loop does the stepping and asking; this function only supplies what differs for
    // this search. The language picks the sound column and the wording, while the rows are matched
    // on English_search whatever the language is.
    media::AudioSearch loop;
    loop.findColumn = QStringLiteral("English_search");
    loop.pattern = entryview::swapWildcardsPattern(ctx_.search.edit999_text);
    loop.soundColumn = l.soundColumn;
    loop.endQuestion = QStringLiteral("End of records reached. Start search from begining of records?");
    loop.endTitle = QStringLiteral("Audio Search Words/Phrases");
    loop.playQuestion = QStringLiteral("Play/Replay Audio?");
    loop.playTitle = QStringLiteral("Play Audio");
    loop.play = [this](const QString& realPath, const QString&) { PlaySound(realPath); };
    loop.lookAgainAfterPlay = true;
    // The name as the question shows it: Yoruba gives "PLAY yoruba Audio Data?", MyLang gives
    // "PLAY Other_Lang Audio Data?", and the other languages use the name from the language table.
    const QString who = lang == Lang::Yoruba   ? QStringLiteral("yoruba")
                        : lang == Lang::MyLang ? QStringLiteral("Other_Lang")
                                               : l.name;
    loop.recordQuestion = QStringLiteral("PLAY %1 Audio Data?").arg(who);
    loop.recordTitle = QStringLiteral("Play Audio");
    // Goes through playRecordSound, so the focus ends on Option4 here too. `lang` is copied into
    // the callback.
    loop.record = [this, lang] { playRecordSound(lang); };
    loop.errorMessage = QStringLiteral("Record does not exist, Please enter new parameter to search for");
    loop.errorTitle = QStringLiteral("Audio Search");
    media::AudioSearchLoop(ctx_.loopContext()).run(loop);

    // The busy mark is given up before the window goes. The main window's search box gets the text
    // from original_data99, and the unload then hands back End, since handBack_ was not set to
    // Next.
    busy.release();
    entryview::setMainSearchBoxText(ctx_.search.original_data99);
    form<play_all_searches>().unload();
}

// ---- routines nothing calls ---------------------------------------------------------

QString play_all_searches::Show_Recordset_Text() { return results::showRecordsetText(ctx_.entries, ui()); }

void play_all_searches::Add_English_Record(const QString& english) {
    results::addEnglishRecord(ctx_.entries, ui(), english);
}

}  // namespace orv
