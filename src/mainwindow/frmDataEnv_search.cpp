#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "mainwindow/MainState.h"
#include "editing/UpdateState.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/TypedText.h"
#include "results/play_all_searches.h"
#include "search/SearchEngine.h"
#include "translation/UserFocus.h"

namespace orv {

namespace {

using search::CategorySource;
using search::MediaWalk;
using search::SearchButton;

}  // namespace

// The search engine's view of the main window.
class frmDataEnv::MainSearchView : public search::SearchView {
public:
    explicit MainSearchView(frmDataEnv& w) : w_(w) {}

    QString searchText() const override { return w_.form_->Text3->text(); }
    void setSearchText(const QString& text) override { w_.form_->Text3->setText(text); }
    QString translationText(Lang lang) const override { return w_.translationText(lang); }
    void setTranslationText(Lang lang, const QString& text) override { w_.setTranslationText(lang, text); }
    void refreshAvailability() override { w_.runAvailability(); }
    void showPicture() override { w_.Picture1_Click(); }
    void clearPicture() override { w_.Clear_Picture(); }
    BusyCounter& busy() override { return w_.busy(); }
    void clearCategoryList() override {
        const QSignalBlocker block(w_.form_->DataList2);
        if (auto* sel = w_.form_->DataList2->selectionModel()) sel->clear();
    }
    void clearCategoryCombo() override {
        const QSignalBlocker block(w_.form_->DataCombo1);
        w_.form_->DataCombo1->setCurrentIndex(-1);
    }
    void recordOtherLanguage() override { w_.Option5_Click(); }
    HandBack showResultWindow(bool unloadFirst) override { return showResultWindowModally(unloadFirst); }

private:
    frmDataEnv& w_;
};

// Passes the category list's Enter key, its double clicks beside the rows
// and both controls' focus to the window's handlers. Focus acts only when the
// user gave it.
class frmDataEnv::CategoryEvents : public QObject {
public:
    explicit CategoryEvents(frmDataEnv& w) : QObject(&w), w_(w) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            const bool byUser = isUserFocusReason(static_cast<QFocusEvent*>(e)->reason());
            if (byUser && o == w_.form_->DataList2) w_.DataList2_GotFocus();
            if (byUser && o == w_.form_->DataCombo1) w_.DataCombo1_GotFocus();
        } else if (e->type() == QEvent::MouseButtonDblClick && o == w_.form_->DataList2->viewport()) {
            // The view reports only double clicks on a row; one beside the
            // rows walks the selected row's category too, or every Yoruba
            // entry when no row is selected.
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && !w_.form_->DataList2->indexAt(m->position().toPoint()).isValid()) {
                w_.DataList2_DblClick();
                return true;
            }
        } else if (e->type() == QEvent::KeyPress && o == w_.form_->DataList2) {
            const auto* k = static_cast<QKeyEvent*>(e);
            int keyAscii = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                keyAscii = 13;
            else if (!k->text().isEmpty())
                keyAscii = k->text().at(0).unicode();
            if (keyAscii != 0) w_.DataList2_KeyPress(keyAscii);
            return keyAscii == 13;
        }
        return false;
    }

private:
    frmDataEnv& w_;
};

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    return b;
}

// The combo lists the categories as the category query last gave them, with
// no category chosen.
void fillCategoryCombo(QComboBox* combo, DataEnvironment& data) {
    const QSignalBlocker block(combo);
    combo->clear();
    try {
        combo->addItems(data.categories().columnTexts(u"Lession_Category"));
    } catch (const AppError&) {
        // The list stays empty; the next focus asks again.
    }
    combo->setCurrentIndex(-1);
}

}  // namespace

// The search box, the search buttons and the category controls.
void frmDataEnv::buildSearchControls() {
    searchView_ = std::make_shared<MainSearchView>(*this);

    auto* group = new QGroupBox(QStringLiteral("Search"), this);
    auto* col = new QVBoxLayout(group);

    form_->Text3 = new QLineEdit(group);
    form_->Text3->setObjectName(QStringLiteral("Text3"));
    TypedText::guard(form_->Text3);
    form_->Text3->setToolTip(QStringLiteral(
        "Enter data to search for words/phrases; To search for word starting with e.g come  Enter come%"));
    col->addWidget(form_->Text3);

    // The search buttons in their order on screen: control, name, caption,
    // tool tip and handler.
    struct SearchButtonRow {
        QPushButton* MainControls::*control;
        const char* name;
        const char* caption;
        const char* tip;
        void (frmDataEnv::*clicked)();
    };
    static const SearchButtonRow rows[] = {
        {&MainControls::Command4, "Command4", "English (V1)",
         "Search for English words/phrases OR VovuRerez Information Data Version 1", &frmDataEnv::Command4_Click},
        {&MainControls::Command9, "Command9", "Yoruba (V2)",
         "Search for Yoruba words/phrases OR VovuRerez Information Data Version 2", &frmDataEnv::Command9_Click},
        {&MainControls::Command10, "Command10", "Igbo (V3)",
         "Search for Ibo  words/phrases OR VovuRerez Information Data Version 3", &frmDataEnv::Command10_Click},
        {&MainControls::Command11, "Command11", "Hausa (V4)",
         "Search for Hausa words/phrases  OR VovuRerez Information Data Version 4", &frmDataEnv::Command11_Click},
        {&MainControls::Command27, "Command27", "Category", "Search for Category ", &frmDataEnv::Command27_Click},
        {&MainControls::Command30, "Command30", "Eng_Desc", "Search for English Description or Comments",
         &frmDataEnv::Command30_Click},
        {&MainControls::Command14, "Command14", "Other Lang", "Search for Other Lang words/phrases",
         &frmDataEnv::Command14_Click},
    };
    auto* buttons = new QHBoxLayout();
    for (const SearchButtonRow& row : rows) {
        QPushButton* b = makeButton(group, row.name, QString::fromUtf8(row.caption), QString::fromUtf8(row.tip));
        form_.get()->*row.control = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, handler = row.clicked] { (this->*handler)(); });
    }
    col->addLayout(buttons);

    col->addLayout(buildCategoryControls(group));
    form_->searchArea->addWidget(group);
}

// The category list and combo, whose double click and choice walk a category.
QLayout* frmDataEnv::buildCategoryControls(QWidget* group) {
    auto* categories = new QHBoxLayout();
    categories->addWidget(new QLabel(QStringLiteral("Categories"), group));
    form_->DataList2 = new QListView(group);
    form_->DataList2->setObjectName(QStringLiteral("DataList2"));
    form_->DataList2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form_->DataList2->setMaximumHeight(110);
    form_->DataCombo1 = new QComboBox(group);
    form_->DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    form_->DataCombo1->setToolTip(QStringLiteral("Use only  MOUSE  to Select a Category to search for."));
    form_->DataCombo1->setEditable(false);
    form_->DataCombo1->setMinimumContentsLength(18);
    categories->addWidget(form_->DataList2, 1);
    categories->addWidget(form_->DataCombo1, 1, Qt::AlignTop);

    try {
        bindCategoryList();
    } catch (const AppError&) {
        // Without a database the list stays empty until it gets the focus.
    }
    fillCategoryCombo(form_->DataCombo1, ctx_.data);

    connect(form_->DataList2, &QListView::doubleClicked, this, [this] { DataList2_DblClick(); });
    // Only a choice the user makes starts a walk; the program's own changes
    // of the combo (emptying it after a walk, refilling it) never do.
    connect(form_->DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Change(); });
    auto* events = new CategoryEvents(*this);
    form_->DataList2->installEventFilter(events);
    form_->DataList2->viewport()->installEventFilter(events);
    form_->DataCombo1->installEventFilter(events);
    return categories;
}

// What the engine works on: the shared recordset, the window states and the
// program's services.
search::SearchContext frmDataEnv::searchContext() {
    AudioDevice& audio = app().audio();
    return {ctx_.data.rsCommand1(), ctx_.vars,        ctx_.vars, ctx_.vars, ctx_.update.catedata,
            ctx_.availability,      app().services(), ui(),      audio,     ctx_.programFolder};
}

// Made at the first search, so that the entries are read when first needed.
search::SearchEngine& frmDataEnv::searchEngine() {
    if (!searchEngine_) searchEngine_ = std::make_shared<search::SearchEngine>(*searchView_, searchContext());
    return *searchEngine_;
}

// ---- search buttons -------------------------------------------------------------

void frmDataEnv::Command4_Click() { searchEngine().runSearch(SearchButton::English); }
void frmDataEnv::Command9_Click() { searchEngine().runSearch(SearchButton::Yoruba); }
void frmDataEnv::Command10_Click() { searchEngine().runSearch(SearchButton::Ibo); }
void frmDataEnv::Command11_Click() { searchEngine().runSearch(SearchButton::Hausa); }
void frmDataEnv::Command27_Click() { searchEngine().runSearch(SearchButton::Category); }
void frmDataEnv::Command30_Click() { searchEngine().runSearch(SearchButton::EngDesc); }
void frmDataEnv::Command14_Click() { searchEngine().runOtherLanguageSearch(); }

// ---- category browsing ------------------------------------------------------------

void frmDataEnv::DataList2_DblClick() {
    QString chosen;
    const QModelIndex idx = form_->DataList2->currentIndex();
    if (idx.isValid() && form_->DataList2->selectionModel() && form_->DataList2->selectionModel()->isSelected(idx))
        chosen = idx.data().toString();
    searchEngine().runCategoryWalk(chosen, CategorySource::List);
}

void frmDataEnv::DataList2_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) DataList2_DblClick();
}

void frmDataEnv::DataCombo1_Change() {
    searchEngine().runCategoryWalk(form_->DataCombo1->currentText(), CategorySource::Combo);
}

void frmDataEnv::bindCategoryList() {
    if (!form_->DataList2->model())
        form_->DataList2->setModel(
            new EntryListModel(ctx_.data.categories(), QStringLiteral("Lession_Category"), form_->DataList2));
}

// Receiving the focus queries the categories again, so that categories saved
// or emptied since are shown. A focus that comes while that runs (after its
// own error message) is ignored.
void frmDataEnv::requeryCategories(const std::function<void()>& bind, const std::function<void()>& show) {
    if (categoryFocusBusy_) return;
    categoryFocusBusy_ = true;
    BusyScope busyOn(busy());
    try {
        ctx_.data.reopenCategories();
        if (bind) bind();
    } catch (const AppError& e) {
        reportError(e);
    }
    show();
    categoryFocusBusy_ = false;
}

void frmDataEnv::DataList2_GotFocus() {
    requeryCategories([this] { bindCategoryList(); }, [this] { form_->DataList2->viewport()->update(); });
}

void frmDataEnv::DataCombo1_GotFocus() {
    requeryCategories({}, [this] {
        fillCategoryCombo(form_->DataCombo1, ctx_.data);
        form_->DataCombo1->update();
    });
}

// ---- the Admin menu's walks --------------------------------------------------------

void frmDataEnv::CommandButton2_Click() { searchEngine().runMediaWalk(MediaWalk::IboAudio); }
void frmDataEnv::CommandButton3_Click() { searchEngine().runMediaWalk(MediaWalk::YorubaAudio); }
void frmDataEnv::CommandButton4_Click() { searchEngine().runMediaWalk(MediaWalk::HausaAudio); }
void frmDataEnv::CommandButton5_Click() { searchEngine().runMediaWalk(MediaWalk::EnglishAudio); }
void frmDataEnv::CommandButton6_Click() { searchEngine().runMediaWalk(MediaWalk::EnglishDialogue); }
void frmDataEnv::CommandButton7_Click() { searchEngine().runMediaWalk(MediaWalk::HausaDialogue); }
void frmDataEnv::CommandButton8_Click() { searchEngine().runMediaWalk(MediaWalk::YorubaDialogue); }
void frmDataEnv::CommandButton9_Click() { searchEngine().runMediaWalk(MediaWalk::IboDialogue); }
void frmDataEnv::CommandButton10_Click() { searchEngine().runMediaWalk(MediaWalk::EnglishMultimedia); }
void frmDataEnv::CommandButton11_Click() { searchEngine().runMediaWalk(MediaWalk::HausaMultimedia); }
void frmDataEnv::CommandButton12_Click() { searchEngine().runMediaWalk(MediaWalk::YorubaMultimedia); }
void frmDataEnv::CommandButton13_Click() { searchEngine().runMediaWalk(MediaWalk::IboMultimedia); }

}  // namespace orv
