#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "mainwindow/LoadedMainWindow.h"
#include "mainwindow/frmSplash.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Processes.h"
#include "platform/Recordset.h"
#include "entryview/AvailabilityBoxes.h"
#include "entryview/BoundBoxes.h"
#include "search/QuizQuestion.h"
#include "update/VersionCheck.h"

namespace orv {

const QString frmDataEnv::kCaption =
    QStringLiteral("Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz ");

const QSize frmDataEnv::kOpeningSize(1240, 680);

frmDataEnv::frmDataEnv() : frmDataEnv(mainwindow::MainWindowContext::fromRun()) {}

frmDataEnv::frmDataEnv(const mainwindow::MainWindowContext& context)
    : FormRoutines(busyOf<frmDataEnv>()), ctx_(context), form_(std::make_unique<MainControls>()) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("frmDataEnv"));

    buildFileMenu();
    buildEntryView();
    buildMenus();
    buildMediaControls();
    buildSearchControls();
    buildTranslationControls();
    buildEditControls();
    buildFromEnglishControls();
    buildKeyboardControls();
    // Opens at a size that leaves room for a panel and the title bar on a
    // 1366x768 screen, and never smaller than its controls need in the font.
    resize(kOpeningSize.expandedTo(minimumSizeHint()));

    // The windows below this one reach its search box, picture box and
    // Yoruba search button through the run's services.
    mainwindow::installMainWindowParts(app().services());
}

frmDataEnv::~frmDataEnv() = default;

// Everything fits the window without scrolling, down to a maximised window
// on a 1366x768 screen: beside the entry list, one column holds the entry,
// its availability boxes, picture and media buttons; the other the searches,
// the translation fields and the tools. Layouts follow the window's size and
// the font.
void frmDataEnv::buildEntryView() {
    auto* split = new QSplitter(this);
    split->setObjectName(QStringLiteral("mainSplitter"));
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    form_->DataList1 = new QListView(split);
    form_->DataList1->setObjectName(QStringLiteral("DataList1"));
    form_->DataList1->setToolTip(
        QStringLiteral("Browse the English Database. You may press first character of "
                       "word/phrase to take you to the begining of matching data."));
    form_->DataList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form_->DataList1->setUniformItemSizes(true);
    form_->DataList1->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);

    auto* right = new QWidget(split);
    auto* columns = new QHBoxLayout(right);
    columns->setContentsMargins(4, 0, 6, 6);
    auto* entryColumn = new QVBoxLayout();
    auto* toolColumn = new QVBoxLayout();
    columns->addLayout(entryColumn, 1);
    columns->addLayout(toolColumn, 1);

    entryColumn->addWidget(buildEntryBoxes(right));
    entryColumn->addWidget(buildAvailabilityStrip(right));
    auto* middle = new QHBoxLayout();
    form_->Picture1 = new PictureBox(right);
    form_->Picture1->setObjectName(QStringLiteral("Picture1"));
    form_->Picture1->setMinimumSize(160, 120);
    connect(form_->Picture1, &PictureBox::clicked, this, &frmDataEnv::Picture1_Click);
    connect(form_->Picture1, &PictureBox::doubleClicked, this, &frmDataEnv::Picture1_DblClick);
    middle->addWidget(form_->Picture1, 1);
    form_->mediaArea = new QVBoxLayout();
    middle->addLayout(form_->mediaArea);
    entryColumn->addLayout(middle, 1);

    form_->searchArea = new QVBoxLayout();
    toolColumn->addLayout(form_->searchArea);
    form_->translationArea = new QVBoxLayout();
    toolColumn->addLayout(form_->translationArea);
    form_->toolsArea = new QVBoxLayout();
    toolColumn->addLayout(form_->toolsArea);
    toolColumn->addStretch(1);

    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 5);
}

// The current entry's texts, each box bound to its column.
QWidget* frmDataEnv::buildEntryBoxes(QWidget* parent) {
    auto* entryBox = new QGroupBox(QStringLiteral("Entry"), parent);
    auto* form = new QFormLayout(entryBox);
    boundBoxes_ = new entryview::BoundBoxes(ctx_.data.rsCommand1(), this);
    auto box = [&](QLineEdit*& e, const char* name, const char* column) {
        e = new QLineEdit(entryBox);
        e->setObjectName(QString::fromLatin1(name));
        boundBoxes_->add(e, QString::fromLatin1(column));
    };
    box(form_->txtEnglish, "txtEnglish", "English");
    box(form_->txtYoruba, "txtYoruba", "Yoruba");
    box(form_->txtIbo, "txtIbo", "Ibo");
    box(form_->txtHausa, "txtHausa", "Hausa");
    box(form_->txtMylang, "txtMylang", "MyLang");
    box(form_->txtLession_Category3, "txtLession_Category3", "Lession_Category");
    box(form_->txtEnglish_desc, "txtEnglish_desc", "English_desc");
    box(form_->txtCat_order, "txtCat_order", "Cat_order");
    box(form_->TextBox1, "TextBox1", "eng_desc_count");
    form->addRow(QStringLiteral("English"), form_->txtEnglish);
    form->addRow(QStringLiteral("Yoruba"), form_->txtYoruba);
    form->addRow(QStringLiteral("Igbo"), form_->txtIbo);
    form->addRow(QStringLiteral("Hausa"), form_->txtHausa);
    form->addRow(QStringLiteral("Other Lang"), form_->txtMylang);
    form->addRow(QStringLiteral("Category"), form_->txtLession_Category3);
    form->addRow(QStringLiteral("Description"), form_->txtEnglish_desc);
    auto* orderRow = new QHBoxLayout();
    orderRow->addWidget(form_->txtCat_order);
    orderRow->addWidget(new QLabel(QStringLiteral("No_Desc"), entryBox));
    orderRow->addWidget(form_->TextBox1);
    form->addRow(QStringLiteral("Order"), orderRow);
    return entryBox;
}

// Availability boxes: English, Yoruba, Igbo, Hausa in two rows of two, each
// with its audio, dialogue and multimedia box. The user cannot change them.
QWidget* frmDataEnv::buildAvailabilityStrip(QWidget* parent) {
    auto* avail = new QGroupBox(QStringLiteral("Audio / Dialogue / Multimedia available"), parent);
    auto* grid = new QGridLayout(avail);
    int shown = -1;  // languages placed so far, less one; each audio box starts one
    entryview::makeAvailabilityBoxes(avail, form_->CheckBox, ctx_.availability,
                                   [&](Lang lang, MediaKind kind, QCheckBox* box) {
                                       if (kind == MediaKind::Audio) ++shown;
                                       const int row = shown / 2, first = shown % 2 * 5;
                                       if (kind == MediaKind::Audio)
                                           grid->addWidget(new QLabel(language(lang).caption, avail), row, first);
                                       grid->addWidget(box, row, first + 1 + int(kind));
                                   });
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(9, 1);
    for (int b = 4; b <= 6; ++b) {
        form_->CheckBox[b] = new QCheckBox(avail);
        form_->CheckBox[b]->setObjectName(QStringLiteral("CheckBox%1").arg(b));
        form_->CheckBox[b]->hide();
    }
    return avail;
}

// The boxes show the current entry and follow every move of the shared
// recordset, and so does the list's selected row. What the user types into
// the boxes is never written to the row.
void frmDataEnv::bindBoxes() {
    db::Recordset& rs = ctx_.data.rsCommand1();
    form_->DataList1Model = new EntryListModel(rs, QStringLiteral("English"), this);
    form_->DataList1->setModel(form_->DataList1Model);
    connect(form_->DataList1, &QListView::clicked, this, [this] { DataList1_Click(); });
    connect(form_->DataList1, &QListView::doubleClicked, this, [this] { DataList1_DblClick(); });
    boundBoxes_->bind();
    entryview::followCurrentRow(form_->DataList1, rs);
}

void frmDataEnv::refreshBoundBoxes() { boundBoxes_->refresh(); }

QLineEdit* frmDataEnv::translationBox(Lang lang) const {
    return byTranslationLanguage(lang, form_->txtYoruba, form_->txtIbo, form_->txtHausa);
}

QString frmDataEnv::translationText(Lang lang) const {
    const QLineEdit* b = translationBox(lang);
    return b ? b->text() : QString();
}

void frmDataEnv::setTranslationText(Lang lang, const QString& text) {
    if (QLineEdit* b = translationBox(lang)) b->setText(text);
}

// ---- start and end ------------------------------------------------------------

void frmDataEnv::Form_Load() {
    // The bound boxes and lists take their data before the load step runs.
    bindBoxes();
    bool retried = false;
    for (;;) {
        try {
            form<frmSplash>().unload();
            // The pointer returns to normal after the splash's busy spell. The
            // counter stays at zero so that the main window's own busy spells
            // show the busy pointer from their first level on.
            busy().reset(0);
            ui().setBusyPointer(false);
            vars().key_search.clear();
            const QString latest = New_Version_Check();
            if (latest == kUpdateMarker) {
                shuttingDown_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { form<frmDataEnv>().unload(); }, Qt::QueuedConnection);
            }
            return;
        } catch (const AppError& e) {
            if (e.number() == err::PermissionDenied || retried) return;
            retried = true;
        }
    }
}

void frmDataEnv::setVisible(bool visible) {
    if (visible && shuttingDown_) return;
    QMainWindow::setVisible(visible);
}

void frmDataEnv::ExitMenu_Click() { form<frmDataEnv>().unload(); }

void frmDataEnv::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmDataEnv::Form_Unload() {
    ProcessControl& p = app().processes();
    p.requestEnd();
    p.terminateOtherCopies();
    p.quit();
}

// ---- the entry list -------------------------------------------------------------

void frmDataEnv::DataList1_DblClick() { DataList1_Click(); }

// A click makes the clicked entry current and shows it with its media. An
// error on the way runs its resume step, then the media step once more.
void frmDataEnv::DataList1_Click() {
    try {
        showClickedEntry();
        showEntryMedia();
    } catch (const AppError& e) {
        if (resumeAfterClickError(e) == ClickResume::End) return;
        try {
            showEntryMedia();
        } catch (const AppError&) {
            // The error path runs once per click; a second failure ends it.
        }
    }
}

// The clicked entry becomes the current row; an entry deleted since the
// list was read is reported instead of shown.
void frmDataEnv::showClickedEntry() {
    const QModelIndex idx = form_->DataList1->currentIndex();
    if (!idx.isValid()) return;
    ctx_.data.rsCommand1().setBookmark(form_->DataList1Model->data(idx, Qt::UserRole));

    const auto found =
        ctx_.data.query(QStringLiteral("SELECT * FROM ENGYOR WHERE English = ?"), {form_->txtEnglish->text()});
    if (found->recordCount() == 0) {
        ui().MsgBox(QStringLiteral("Data already DELETED and will NOT be displayed next time you Reload the database "),
                    mb::Exclamation, QStringLiteral("Orvanti Teaching Tool"));
        return;
    }
    askQuizQuestion(vars(), app().services().quiz, quizTexts(), QuizHides::AllWhenAny);
    refreshBoundBoxes();
}

// The entry's availability boxes and its picture.
void frmDataEnv::showEntryMedia() {
    runAvailability();
    db::Recordset& rs = ctx_.data.rsCommand1();
    const QString video = rs.hasCurrent() ? rs.text(u"Englishvideo") : QString();
    if (!isPicturePath(video)) {
        Clear_Picture();
    } else {
        vars().Multimedia99 = ctx_.programFolder + video;
        Picture1_Click();
    }
}

// An error of a click drops any pending edit of the row; most go on with the
// media step, a Null ends the click with an empty picture, and any other is
// reported and leaves the first entry current.
frmDataEnv::ClickResume frmDataEnv::resumeAfterClickError(const AppError& e) {
    db::Recordset& rs = ctx_.data.rsCommand1();
    try {
        rs.CancelUpdate();
    } catch (const AppError&) {
    }
    switch (e.number()) {
        case err::Unspecified:
        case err::RowChanged:
        case err::AuthFailed:
        case err::PathFileAccess:
        case err::BadStatement:
            return ClickResume::Media;
        case err::InvalidUseOfNull:
            Clear_Picture();
            return ClickResume::End;
        default:
            ui().MsgBox(QString::number(e.number()) + QStringLiteral(" :  9999 Error Description:  ") + e.description(),
                        mb::Exclamation, QStringLiteral("Error"));
            try {
                rs.MoveFirst();
            } catch (const AppError&) {
            }
            return ClickResume::Media;
    }
}

QuizTexts frmDataEnv::quizTexts() {
    return {[this](Lang l) { return translationText(l); },
            [this](Lang l, const QString& text) { setTranslationText(l, text); }};
}

// ---- availability -----------------------------------------------------------------

void frmDataEnv::Yoruba_audio() { refreshAvailability(Lang::Yoruba, MediaKind::Audio); }
void frmDataEnv::Yoruba_dialogue() { refreshAvailability(Lang::Yoruba, MediaKind::Dialogue); }
void frmDataEnv::Yoruba_Multimedia() { refreshAvailability(Lang::Yoruba, MediaKind::Multimedia); }
void frmDataEnv::English_audio() { refreshAvailability(Lang::English, MediaKind::Audio); }
void frmDataEnv::English_dialogue() { refreshAvailability(Lang::English, MediaKind::Dialogue); }
void frmDataEnv::English_Multimedia() { refreshAvailability(Lang::English, MediaKind::Multimedia); }
void frmDataEnv::Ibo_audio() { refreshAvailability(Lang::Ibo, MediaKind::Audio); }
void frmDataEnv::Ibo_dialogue() { refreshAvailability(Lang::Ibo, MediaKind::Dialogue); }
void frmDataEnv::Ibo_Multimedia() { refreshAvailability(Lang::Ibo, MediaKind::Multimedia); }
void frmDataEnv::Hausa_audio() { refreshAvailability(Lang::Hausa, MediaKind::Audio); }
void frmDataEnv::Hausa_dialogue() { refreshAvailability(Lang::Hausa, MediaKind::Dialogue); }
void frmDataEnv::Hausa_Multimedia() { refreshAvailability(Lang::Hausa, MediaKind::Multimedia); }
void frmDataEnv::runAvailability() { refreshAllAvailability(); }

}  // namespace orv
