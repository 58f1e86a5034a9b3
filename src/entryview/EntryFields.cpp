/*
 * Shows the current entry of the shared recordset in labelled read-only boxes and offers a list to
 * pick another entry. A click in the list sets the recordset's bookmark; the boxes are bound to
 * the same recordset through BoundBoxes and refill when it reports the move, so list and boxes
 * need not know each other.
 */
#include "entryview/EntryFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "entryview/BoundBoxes.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::entryview {

namespace {

// (box name, column) in the order of the audio windows' label array.
const std::array<std::pair<const char*, const char*>, EntryFields::kCount> kFields = {{
    {"txtEnglish", "English"},
    {"txtEnglish_desc", "English_desc"},
    {"txtWord_Structure", "Word_Structure"},
    {"txtLession_Category", "Lession_Category"},
    {"txtsearchtag", "searchtag"},
    {"txtYoruba", "Yoruba"},
    {"txtHausa", "Hausa"},
    {"txtIbo", "Ibo"},
    {"txtMylang", "Mylang"},
    {"txtPtag", "Ptag"},
    {"txtYorubasound", "Yorubasound"},
    {"txtIbosound", "Ibosound"},
    {"txtHausasound", "Hausasound"},
    {"txtMyLangsound", "MyLangsound"},
    {"txtEngID", "EngID"},
}};

}  // namespace

// The BoundBoxes object is a child of this widget and is destroyed with it.
EntryFields::EntryFields(bool withEngIdFirst, QWidget* parent)
    : QWidget(parent), bound_(new BoundBoxes(app().data().rsCommand1(), this)) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kCount; ++i) {
        // Maps the display position to a table row. With EngID first, position 0 takes row 14 and
        // positions 1 to 14 take rows 0 to 13; otherwise position and row are equal.
        const int f = withEngIdFirst ? (i == 0 ? kCount - 1 : i - 1) : i;
        const QString name = QString::fromLatin1(kFields[size_t(f)].first);
        // Stored by display position, like boxes and lblFieldLabel, so one index fits all three
        // arrays in either order.
        columns_[size_t(i)] = QString::fromLatin1(kFields[size_t(f)].second);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        auto* l = new QLabel(columns_[size_t(i)] + QLatin1Char(':'), this);
        l->setObjectName(QStringLiteral("lblFieldLabel%1").arg(i));
        boxes[size_t(i)] = e;
        lblFieldLabel[size_t(i)] = l;
        form->addRow(l, e);
        bound_->add(e, columns_[size_t(i)]);
    }
    // Comes after the loop so that the first fill reaches all the boxes.
    bound_->bind();
}

// Letter case is ignored, so "MyLang" finds the column "Mylang". An unknown column gives null,
// which the caller must check.
QLineEdit* EntryFields::box(const QString& column) const {
    for (int i = 0; i < kCount; ++i)
        if (columns_[size_t(i)].compare(column, Qt::CaseInsensitive) == 0) return boxes[size_t(i)];
    return nullptr;
}

void EntryFields::refresh() { bound_->refresh(); }

QListView* makeEntryList(QWidget* parent, EntryListModel** model) {
    auto* list = new QListView(parent);
    list->setObjectName(QStringLiteral("DataList1"));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view assume one height for all rows instead of measuring each, which matters for a
    // long list.
    list->setUniformItemSizes(true);
    *model = new EntryListModel(app().data().rsCommand1(), QStringLiteral("English"), list);
    // The view does not take ownership through this call; the model lives as long as the list
    // because the list is its parent.
    list->setModel(*model);
    return list;
}

bool entryListClick(QListView* list, EntryListModel* model) {
    try {
        const QModelIndex idx = list->currentIndex();
        // Thrown into the catch below, so a click without a selection is reported the same way as
        // a failed move.
        if (!idx.isValid())
            throw AppError(err::NoCurrentRecord, QStringLiteral("DataList1"),
                           QStringLiteral("No entry is selected in the list."));
        // The model hands out the row's bookmark under UserRole, so the move does not rely on the
        // list's row number.
        app().data().rsCommand1().setBookmark(model->data(idx, Qt::UserRole));
        return true;
    } catch (const AppError& e) {
        ui().MsgBox(e.description(), mb::Exclamation, QStringLiteral("Error"));
        return false;
    }
}

}  // namespace orv::entryview
