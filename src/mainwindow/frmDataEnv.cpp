#include "mainwindow/frmDataEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "dictionary/Seams.h"
#include "mainwindow/frmSplash.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Processes.h"
#include "platform/Recordset.h"
#include "results/ResultSeams.h"
#include "update/VersionCheck.h"

namespace orv {

const QString frmDataEnv::kCaption =
    QStringLiteral("Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz ");

namespace {

QLineEdit* makeBox(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

}  // namespace

frmDataEnv::frmDataEnv() : FormRoutines(busyOf<frmDataEnv>()) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("frmDataEnv"));
    resize(1100, 760);

    FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    ExitMenu = FileMenu->addAction(QStringLiteral("E&xit"));
    ExitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(ExitMenu, &QAction::triggered, this, &frmDataEnv::ExitMenu_Click);

    buildEntryView();
    buildMenus();
    buildMediaControls();
    buildSearchControls();
    buildTranslationControls();
    buildEditControls();
    buildFromEnglishControls();
    buildKeyboardControls();

    // The result windows reach this window's search box and picture box
    // through their seams, as they live below it.
    auto& seams = app().state<ResultSeams>();
    seams.mainSearchBox = [] {
        frmDataEnv* m = form<frmDataEnv>().loaded();
        return m ? m->findChild<QLineEdit*>(QStringLiteral("Text3")) : nullptr;
    };
    seams.mainPicture = []() -> PictureBox* {
        frmDataEnv* m = form<frmDataEnv>().loaded();
        return m ? m->Picture1 : nullptr;
    };
}

frmDataEnv::~frmDataEnv() = default;

void frmDataEnv::buildEntryView() {
    auto* split = new QSplitter(this);
    setCentralWidget(split);

    DataList1 = new QListView(split);
    DataList1->setObjectName(QStringLiteral("DataList1"));
    DataList1->setToolTip(
        QStringLiteral("Browse the English Database. You may press first character of "
                       "word/phrase to take you to the begining of matching data."));
    DataList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataList1->setUniformItemSizes(true);
    DataList1->setMinimumWidth(220);

    auto* scroll = new QScrollArea(split);
    scroll->setWidgetResizable(true);
    auto* right = new QWidget(scroll);
    scroll->setWidget(right);
    auto* col = new QVBoxLayout(right);

    auto* entryBox = new QGroupBox(QStringLiteral("Entry"), right);
    auto* form = new QFormLayout(entryBox);
    txtEnglish = makeBox(entryBox, QStringLiteral("txtEnglish"));
    txtYoruba = makeBox(entryBox, QStringLiteral("txtYoruba"));
    txtIbo = makeBox(entryBox, QStringLiteral("txtIbo"));
    txtHausa = makeBox(entryBox, QStringLiteral("txtHausa"));
    txtMylang = makeBox(entryBox, QStringLiteral("txtMylang"));
    txtLession_Category3 = makeBox(entryBox, QStringLiteral("txtLession_Category3"));
    txtEnglish_desc = makeBox(entryBox, QStringLiteral("txtEnglish_desc"));
    txtCat_order = makeBox(entryBox, QStringLiteral("txtCat_order"));
    TextBox1 = makeBox(entryBox, QStringLiteral("TextBox1"));
    form->addRow(QStringLiteral("English"), txtEnglish);
    form->addRow(QStringLiteral("Yoruba"), txtYoruba);
    form->addRow(QStringLiteral("Igbo"), txtIbo);
    form->addRow(QStringLiteral("Hausa"), txtHausa);
    form->addRow(QStringLiteral("Other Lang"), txtMylang);
    form->addRow(QStringLiteral("Category"), txtLession_Category3);
    form->addRow(QStringLiteral("Description"), txtEnglish_desc);
    auto* orderRow = new QHBoxLayout();
    orderRow->addWidget(txtCat_order);
    orderRow->addWidget(new QLabel(QStringLiteral("No_Desc"), entryBox));
    orderRow->addWidget(TextBox1);
    form->addRow(QStringLiteral("Order"), orderRow);
    col->addWidget(entryBox);

    // Availability boxes: one row, English, Yoruba, Ibo, Hausa; audio,
    // dialogue, multimedia each. The user cannot change them.
    auto* avail = new QGroupBox(QStringLiteral("Audio / Dialogue / Multimedia available"), right);
    auto* availRow = new QHBoxLayout(avail);
    AvailabilityModel& model = app().state<AvailabilityModel>();
    const struct {
        const char* caption;
        int first;
    } groups[] = {{"English", 1}, {"Yoruba", 7}, {"Igbo", 10}, {"Hausa", 13}};
    for (const auto& g : groups) {
        availRow->addWidget(new QLabel(QString::fromLatin1(g.caption), avail));
        for (int b = g.first; b < g.first + 3; ++b) {
            auto* cb = new QCheckBox(avail);
            cb->setObjectName(QStringLiteral("CheckBox%1").arg(b));
            cb->setToolTip(AvailabilityModel::toolTip(b));
            cb->setAttribute(Qt::WA_TransparentForMouseEvents);
            cb->setFocusPolicy(Qt::NoFocus);
            cb->setChecked(false);
            CheckBox[b] = cb;
            availRow->addWidget(cb);
        }
    }
    for (int b = 4; b <= 6; ++b) {
        CheckBox[b] = new QCheckBox(avail);
        CheckBox[b]->setObjectName(QStringLiteral("CheckBox%1").arg(b));
        CheckBox[b]->hide();
    }
    connect(&model, &AvailabilityModel::changed, this, [this](int box, bool present) {
        if (box > 0 && box < 16 && CheckBox[box]) CheckBox[box]->setChecked(present);
    });
    col->addWidget(avail);

    auto* middle = new QHBoxLayout();
    Picture1 = new PictureBox(right);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(240, 180);
    connect(Picture1, &PictureBox::clicked, this, &frmDataEnv::Picture1_Click);
    connect(Picture1, &PictureBox::doubleClicked, this, &frmDataEnv::Picture1_DblClick);
    middle->addWidget(Picture1, 1);
    mediaArea = new QVBoxLayout();
    middle->addLayout(mediaArea);
    col->addLayout(middle);

    searchArea = new QVBoxLayout();
    col->addLayout(searchArea);
    translationArea = new QVBoxLayout();
    col->addLayout(translationArea);
    toolsArea = new QVBoxLayout();
    col->addLayout(toolsArea);
    col->addStretch(1);

    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
}

// The boxes show the current entry and follow every move of the shared
// recordset. What the user types into them is never written to the row.
void frmDataEnv::bindBoxes() {
    db::Recordset& rs = app().data().rsCommand1();
    DataList1Model = new EntryListModel(rs, QStringLiteral("English"), this);
    DataList1->setModel(DataList1Model);
    connect(DataList1, &QListView::clicked, this, [this] { DataList1_Click(); });
    connect(DataList1, &QListView::doubleClicked, this, [this] { DataList1_DblClick(); });
    connect(&rs, &db::Recordset::currentChanged, this, [this] {
        refreshBoundBoxes();
        db::Recordset& r = app().data().rsCommand1();
        if (r.hasCurrent()) {
            const QModelIndex idx = DataList1Model->index(int(r.position()));
            if (DataList1->currentIndex() != idx) DataList1->setCurrentIndex(idx);
        }
    });
    refreshBoundBoxes();
}

void frmDataEnv::refreshBoundBoxes() {
    db::Recordset& rs = app().data().rsCommand1();
    const bool cur = rs.hasCurrent();
    auto show = [&](QLineEdit* box, const char* column) {
        box->setText(cur ? rs.text(QString::fromLatin1(column)) : QString());
    };
    show(txtEnglish, "English");
    show(txtYoruba, "Yoruba");
    show(txtIbo, "Ibo");
    show(txtHausa, "Hausa");
    show(txtMylang, "MyLang");
    show(txtLession_Category3, "Lession_Category");
    show(txtEnglish_desc, "English_desc");
    show(txtCat_order, "Cat_order");
    show(TextBox1, "eng_desc_count");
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
    p.terminateOtherCopies();
    p.quit();
}

// ---- the entry list -------------------------------------------------------------

void frmDataEnv::DataList1_DblClick() { DataList1_Click(); }

void frmDataEnv::DataList1_Click() {
    db::Recordset& rs = app().data().rsCommand1();
    MainState& v = vars();
    bool errorTaken = false;
    enum class Resume { Availability, End };
    auto step = [&]() -> void {
        const QModelIndex idx = DataList1->currentIndex();
        if (!idx.isValid()) return;
        rs.setBookmark(DataList1Model->data(idx, Qt::UserRole));

        const auto found =
            app().data().query(QStringLiteral("SELECT * FROM ENGYOR WHERE English = ?"), {txtEnglish->text()});
        if (found->recordCount() == 0) {
            ui().MsgBox(
                QStringLiteral("Data already DELETED and will NOT be displayed next time you Reload the database "),
                mb::Exclamation, QStringLiteral("Orvanti Teaching Tool"));
        } else {
            const bool anyText =
                !txtYoruba->text().isEmpty() || !txtIbo->text().isEmpty() || !txtHausa->text().isEmpty();
            if (anyText && v.Quiz_mode == u"YES") {
                v.Quiz_mode_Ibo = txtIbo->text();
                v.Quiz_mode_Yoruba = txtYoruba->text();
                v.Quiz_mode_Hausa = txtHausa->text();
                txtYoruba->clear();
                txtIbo->clear();
                txtHausa->clear();
                if (auto& show = app().state<Seams>().showQuizForm) show();
                txtIbo->setText(v.Quiz_mode_Ibo);
                txtYoruba->setText(v.Quiz_mode_Yoruba);
                txtHausa->setText(v.Quiz_mode_Hausa);
                v.Quiz_mode = QStringLiteral("YES");
            }
            refreshBoundBoxes();
        }
    };
    auto tail = [&]() -> void {
        runAvailability();
        const QString video = rs.hasCurrent() ? rs.text(u"Englishvideo") : QString();
        if (!isPicturePath(video)) {
            Clear_Picture();
        } else {
            v.Multimedia99 = app().programFolder() + video;
            Picture1_Click();
        }
    };
    auto onError = [&](const AppError& e) -> Resume {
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
                return Resume::Availability;
            case err::InvalidUseOfNull:
                Clear_Picture();
                return Resume::End;
            default:
                ui().MsgBox(
                    QString::number(e.number()) + QStringLiteral(" :  9999 Error Description:  ") + e.description(),
                    mb::Exclamation, QStringLiteral("Error"));
                try {
                    rs.MoveFirst();
                } catch (const AppError&) {
                }
                return Resume::Availability;
        }
    };

    try {
        step();
        tail();
    } catch (const AppError& e) {
        errorTaken = true;
        if (onError(e) == Resume::End) return;
        try {
            tail();
        } catch (const AppError&) {
            // The error path runs once per click; a second failure ends it.
        }
    }
    (void)errorTaken;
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
