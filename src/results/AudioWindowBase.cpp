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

#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "dictionary/MainState.h"
#include "media/EntryMedia.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "entryview/AudioSearchText.h"
#include "entryview/EntryFields.h"
#include "results/RecordsetRoutines.h"
#include "entryview/ResultMedia.h"

namespace orv {

namespace {

db::Recordset& entries() { return app().data().rsCommand1(); }

QRadioButton* smallOption(QWidget* parent, const QString& name) {
    auto* b = new QRadioButton(QStringLiteral("Option1"), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

namespace results {

AudioWindowBase::AudioWindowBase(BusyCounter& busy, const QString& caption, const QString& name) : FormRoutines(busy) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    top_ = new QWidget(this);
    auto* row = new QGridLayout(top_);
    row->setContentsMargins(0, 0, 0, 0);
    QStyle* st = style();
    const struct {
        QToolButton** button;
        QLabel** label;
        int number;
        const char* caption;
        const char* tip;
    } langs[] = {{&Option5, &Label11, 5, "Yoruba", "Search for Translated data in Yoruba"},
                 {&Option6, &Label12, 6, "Ibo", "Search for Translated data in Ibo"},
                 {&Option7, &Label13, 7, "Hausa", "Search for Translated data in Hausa"},
                 {&Option8, &Label14, 8, "Other_Lang", "Search for Translated data in Other Lang"}};
    int c = 0;
    for (const auto& l : langs) {
        *l.label = new QLabel(QString::fromLatin1(l.caption), top_);
        (*l.label)->setObjectName(QStringLiteral("Label%1").arg(l.number + 6));
        *l.button = new QToolButton(top_);
        (*l.button)->setObjectName(QStringLiteral("Option%1").arg(l.number));
        (*l.button)->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
        (*l.button)->setToolTip(QString::fromLatin1(l.tip));
        (*l.button)->setFixedSize(25, 25);
        row->addWidget(*l.label, 0, c, Qt::AlignCenter);
        row->addWidget(*l.button, 1, c, Qt::AlignCenter);
        ++c;
    }
    outer->addWidget(top_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(0, 0);
    extra_ = new QWidget(scroll);
    scroll->setWidget(extra_);
    auto* ecol = new QVBoxLayout(extra_);

    auto* listRow = new QHBoxLayout();
    DataList1 = makeEntryList(extra_, &DataList1Model);
    DataList1->setMinimumHeight(140);
    listRow->addWidget(DataList1, 1);
    auto* cmds = new QVBoxLayout();
    Command1 = new QPushButton(QStringLiteral("Find Next"), extra_);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), extra_);
    Command2->setObjectName(QStringLiteral("Command2"));
    cmds->addWidget(Command1);
    cmds->addWidget(Command2);
    cmds->addStretch(1);
    listRow->addLayout(cmds);
    ecol->addLayout(listRow);

    auto* replay = new QGridLayout();
    Label1 = new QLabel(QStringLiteral("Play Audio"), extra_);
    Label1->setObjectName(QStringLiteral("Label1"));
    replay->addWidget(Label1, 0, 0, 2, 1);
    QRadioButton** opts[] = {&Option1, &Option2, &Option3, &Option4};
    const char* names[] = {"Yoruba", "Ibo", "Hausa", "Other Lang"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromLatin1(names[i]), extra_);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        *opts[i] = smallOption(extra_, QStringLiteral("Option%1").arg(i + 1));
        replay->addWidget(l, 0, i + 1, Qt::AlignCenter);
        replay->addWidget(*opts[i], 1, i + 1, Qt::AlignCenter);
    }
    Option9 = smallOption(extra_, QStringLiteral("Option9"));
    Option10 = smallOption(extra_, QStringLiteral("Option10"));
    replay->addWidget(Option9, 1, 5);
    replay->addWidget(Option10, 1, 6);
    ecol->addLayout(replay);

    Fields = new EntryFields(false, extra_);
    ecol->addWidget(Fields);
    outer->addWidget(scroll, 1);

    connect(Option5, &QToolButton::clicked, this, [this] { Option5_Click(); });
    connect(Option6, &QToolButton::clicked, this, [this] { Option6_Click(); });
    connect(Option7, &QToolButton::clicked, this, [this] { Option7_Click(); });
    connect(Option8, &QToolButton::clicked, this, [this] { Option8_Click(); });
    connect(Option1, &QRadioButton::clicked, this, &AudioWindowBase::Option1_Click);
    connect(Command1, &QPushButton::clicked, this, &AudioWindowBase::Command1_Click);
    connect(DataList1, &QListView::clicked, this, &AudioWindowBase::DataList1_Click);
}

void AudioWindowBase::Option1_Click() {
    replaySound(Lang::Yoruba, [this] { Option9->setFocus(); });
}

void AudioWindowBase::DataList1_Click() { entryListClick(DataList1, DataList1Model); }

QString findNextPattern() {
    const TypedAudioSearch t = checkTypedAudioSearch(mainSearchBoxText());
    return t.refusal.isEmpty() ? t.pattern : QStringLiteral("*");
}

// Moves the shared recordset on to the next entry whose English text matches
// the search box. The entries are read again first, so that the list shows
// what was saved meanwhile, and the search goes on from the entry it was on.
void AudioWindowBase::Command1_Click() {
    if (ui().MsgBox(QStringLiteral("Find Next"), mb::YesNo | mb::Question,
                    QStringLiteral("Find English Words/Phrases")) != mb::Yes)
        return;
    db::Recordset& rs = entries();
    const QString pattern = findNextPattern();
    try {
        if (rs.atEOF() && !rs.BOF()) {
            ui().MsgBox(QStringLiteral("End of Records reached"), mb::OKOnly);
            rs.MoveFirst();
        } else {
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
            rs.MoveNext();
        }
        rs.Find(u"English", db::Recordset::FindOp::Like, pattern);
    } catch (const AppError& e) {
        reportError(e);
    }
}

QString AudioWindowBase::Show_Recordset_Text() { return showRecordsetText(app().data().rsCommand1(), ui()); }

void AudioWindowBase::Add_English_Record(const QString& english) {
    addEnglishRecord(app().data().rsCommand1(), ui(), english);
}

}  // namespace results

}  // namespace orv
