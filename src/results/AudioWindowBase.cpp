/*
 * Builds the shared body of the audio windows and runs the actions that are the same in each. The
 * constructor creates the controls first and connects them last, since the handlers are attached
 * through the pointers that the build methods fill in. A click on a language button goes to the
 * derived window through a virtual method, while the replay, "Find Next" and the entry list are
 * handled here. These actions work on the entries recordset of the context, whose cursor is
 * shared, so moving it here moves it for its other users too.
 */
#include "results/AudioWindowBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "dictionary/EntryListModel.h"
#include "media/EntryMedia.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "entryview/AudioSearchText.h"
#include "results/AudioWindowControls.h"
#include "entryview/EntryFields.h"
#include "results/RecordsetRoutines.h"
#include "entryview/ResultMedia.h"

namespace orv {

namespace {

// Every button made here shows the text "Option1", whatever its name; only the object name tells
// them apart.
QRadioButton* smallOption(QWidget* parent, const QString& name) {
    auto* b = new QRadioButton(QStringLiteral("Option1"), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

namespace results {

// The control struct must exist before the build methods run, as they store each widget in it. The
// widgets themselves belong to their Qt parents, so the struct holds plain pointers and deletes
// nothing.
AudioWindowBase::AudioWindowBase(BusyCounter& busy, const QString& caption, const QString& name,
                                 const entryview::ResultContext& ctx)
    : FormRoutines(busy), ctx_(ctx), c_(std::make_unique<AudioWindowControls>()) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    top_ = buildLanguageButtons();
    outer->addWidget(top_);
    // The stretch of 1 gives spare height to the scroll area, so the language buttons keep their
    // size when the window grows.
    outer->addWidget(buildFurtherControls(), 1);
    connectHandlers();
}

// Defined here because the unique_ptr needs the complete AudioWindowControls type to delete it,
// and the header only declares that type.
AudioWindowBase::~AudioWindowBase() = default;

// The cast holds as long as buildLanguageButtons() gives its widget a QGridLayout. The method may
// be called only after the constructor has set top_.
QGridLayout* AudioWindowBase::topRow() const { return static_cast<QGridLayout*>(top_->layout()); }

// Option5 to Option8 with their captions Label11 to Label14.
QWidget* AudioWindowBase::buildLanguageButtons() {
    auto* top = new QWidget(this);
    auto* row = new QGridLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    QStyle* st = style();
    AudioWindowControls& c = *c_;
    // The table holds the addresses of the struct's pointers, so the loop can create each widget
    // and store it in its field. Label numbers follow from button numbers by adding 6: Option5
    // goes with Label11, Option8 with Label14.
    const struct {
        QToolButton** button;
        QLabel** label;
        int number;
        const char* caption;
        const char* tip;
    } langs[] = {{&c.Option5, &c.Label11, 5, "Yoruba", "Search for Translated data in Yoruba"},
                 {&c.Option6, &c.Label12, 6, "Ibo", "Search for Translated data in Ibo"},
                 {&c.Option7, &c.Label13, 7, "Hausa", "Search for Translated data in Hausa"},
                 {&c.Option8, &c.Label14, 8, "Other_Lang", "Search for Translated data in Other Lang"}};
    int col = 0;
    for (const auto& l : langs) {
        *l.label = new QLabel(QString::fromLatin1(l.caption), top);
        (*l.label)->setObjectName(QStringLiteral("Label%1").arg(l.number + 6));
        *l.button = new QToolButton(top);
        (*l.button)->setObjectName(QStringLiteral("Option%1").arg(l.number));
        (*l.button)->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
        (*l.button)->setToolTip(QString::fromLatin1(l.tip));
        (*l.button)->setFixedSize(25, 25);
        row->addWidget(*l.label, 0, col, Qt::AlignCenter);
        row->addWidget(*l.button, 1, col, Qt::AlignCenter);
        ++col;
    }
    return top;
}

// The entry list with "Find Next", the replay row and the entry's fields.
QWidget* AudioWindowBase::buildFurtherControls() {
    AudioWindowControls& c = *c_;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Without a minimum size the area can shrink to nothing, which lets a window be sized to
    // little more than its language buttons. The scroll bars then reach the rest.
    scroll->setMinimumSize(0, 0);
    auto* extra = new QWidget(scroll);
    scroll->setWidget(extra);
    auto* ecol = new QVBoxLayout(extra);

    auto* listRow = new QHBoxLayout();
    // The call also sets DataList1Model, which DataList1_Click later passes on together with the
    // view.
    c.DataList1 = entryview::makeEntryList(extra, &c.DataList1Model);
    c.DataList1->setMinimumHeight(140);
    listRow->addWidget(c.DataList1, 1);
    auto* cmds = new QVBoxLayout();
    c.Command1 = new QPushButton(QStringLiteral("Find Next"), extra);
    c.Command1->setObjectName(QStringLiteral("Command1"));
    c.Command2 = new QPushButton(QStringLiteral("Cancel"), extra);
    c.Command2->setObjectName(QStringLiteral("Command2"));
    cmds->addWidget(c.Command1);
    cmds->addWidget(c.Command2);
    cmds->addStretch(1);
    listRow->addLayout(cmds);
    ecol->addLayout(listRow);

    ecol->addLayout(buildReplayRow(extra));
    c.Fields = new entryview::EntryFields(false, extra);
    ecol->addWidget(c.Fields);
    return scroll;
}

// "Play Audio": Option1 to Option4 under their languages, then the neutral
// Option9 and Option10.
QGridLayout* AudioWindowBase::buildReplayRow(QWidget* extra) {
    AudioWindowControls& c = *c_;
    auto* replay = new QGridLayout();
    c.Label1 = new QLabel(QStringLiteral("Play Audio"), extra);
    c.Label1->setObjectName(QStringLiteral("Label1"));
    replay->addWidget(c.Label1, 0, 0, 2, 1);
    // The two arrays run in step, so a new language needs an entry in both and a higher loop
    // bound. For i = 0 the loop makes Label3 and Option1 in column 1, for i = 3 Label6 and Option4
    // in column 4; column 0 holds "Play Audio" over both rows.
    QRadioButton** opts[] = {&c.Option1, &c.Option2, &c.Option3, &c.Option4};
    const char* names[] = {"Yoruba", "Ibo", "Hausa", "Other Lang"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromLatin1(names[i]), extra);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        *opts[i] = smallOption(extra, QStringLiteral("Option%1").arg(i + 1));
        replay->addWidget(l, 0, i + 1, Qt::AlignCenter);
        replay->addWidget(*opts[i], 1, i + 1, Qt::AlignCenter);
    }
    c.Option9 = smallOption(extra, QStringLiteral("Option9"));
    c.Option10 = smallOption(extra, QStringLiteral("Option10"));
    replay->addWidget(c.Option9, 1, 5);
    replay->addWidget(c.Option10, 1, 6);
    return replay;
}

// The four language clicks go through lambdas that call pure virtual methods. The call is resolved
// at the click, when the derived window is fully constructed, and not while this constructor runs.
void AudioWindowBase::connectHandlers() {
    const AudioWindowControls& c = *c_;
    connect(c.Option5, &QToolButton::clicked, this, [this] { Option5_Click(); });
    connect(c.Option6, &QToolButton::clicked, this, [this] { Option6_Click(); });
    connect(c.Option7, &QToolButton::clicked, this, [this] { Option7_Click(); });
    connect(c.Option8, &QToolButton::clicked, this, [this] { Option8_Click(); });
    connect(c.Option1, &QRadioButton::clicked, this, &AudioWindowBase::Option1_Click);
    connect(c.Command1, &QPushButton::clicked, this, &AudioWindowBase::Command1_Click);
    connect(c.DataList1, &QListView::clicked, this, &AudioWindowBase::DataList1_Click);
}

// The callback moves the focus to the neutral Option9, and replaySound decides when to run it. It
// captures this window, so the window has to outlive the call.
void AudioWindowBase::Option1_Click() {
    entryview::replaySound(Lang::Yoruba, [this] { c_->Option9->setFocus(); });
}

void AudioWindowBase::DataList1_Click() { entryview::entryListClick(c_->DataList1, c_->DataList1Model); }

// The search box is read at each call, so a changed text takes effect at the next "Find Next".
// Examples: "come%" gives "come*", "come" gives "*come*", and a text with an apostrophe gives "*".
QString findNextPattern() {
    const entryview::TypedAudioSearch t = entryview::checkTypedAudioSearch(entryview::mainSearchBoxText());
    return t.refusal.isEmpty() ? t.pattern : QStringLiteral("*");
}

// Moves the shared recordset on to the next entry whose English text matches
// the search box. The entries are read again first, so that the list shows
// what was saved meanwhile, and the search goes on from the entry it was on.
void AudioWindowBase::Command1_Click() {
    if (ui().MsgBox(QStringLiteral("Find Next"), mb::YesNo | mb::Question,
                    QStringLiteral("Find English Words/Phrases")) != mb::Yes)
        return;
    db::Recordset& rs = ctx_.entries;
    const QString pattern = findNextPattern();
    try {
        // At the end of a recordset that has rows, the search starts over with the first row as a
        // candidate and without reading the entries again. An empty recordset, being at both ends
        // at once, takes the other branch.
        if (rs.atEOF() && !rs.BOF()) {
            ui().MsgBox(QStringLiteral("End of Records reached"), mb::OKOnly);
            rs.MoveFirst();
        } else {
            // The bookmark has to be taken before Requery, which reads the rows anew and so gives
            // up the old position. With no current row the invalid QVariant leaves the cursor
            // before the first row.
            const QVariant mark = rs.hasCurrent() ? rs.Bookmark() : QVariant();
            rs.Requery();
            rs.moveTo(-1);
            if (mark.isValid()) {
                try {
                    rs.setBookmark(mark);
                } catch (const AppError&) {
                    // The entry was deleted meanwhile: go on from the top.
                    rs.moveTo(-1);
                }
            }
            // Stepping on first keeps the search from finding the same entry again. From position
            // -1 this reaches row 0; from a restored bookmark at row 4 it reaches row 5.
            rs.MoveNext();
        }
        rs.Find(u"English", db::Recordset::FindOp::Like, pattern);
    } catch (const AppError& e) {
        reportError(e);
    }
}

QString AudioWindowBase::Show_Recordset_Text() { return showRecordsetText(ctx_.entries, ui()); }

void AudioWindowBase::Add_English_Record(const QString& english) { addEnglishRecord(ctx_.entries, ui(), english); }

}  // namespace results

}  // namespace orv
