#include "editing/EntryRowCheck.h"

#include "editing/EditContext.h"
#include "editing/UpdateForm.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace orv::editing {

namespace {

// The columns a save writes from the window and the upkeep reads its old
// texts from; the media flags and keys follow from them.
const char16_t* const kCompared[] = {u"English",          u"Yoruba",       u"Ibo",      u"Hausa", u"MyLang",
                                     u"Lession_Category", u"English_desc", u"Cat_order"};

// A stored text as the entry list reads it, its UTF-8 decoded by the
// toolkit. SQLite's own UTF-16 reads U+FFFE and U+FFFF as U+FFFD, so an
// entry that holds either would look changed by another copy at every save.
QString storedAsListed(const db::Statement& st, int col) {
    const QByteArrayView u = st.utf8(col);
    return QString::fromUtf8(u.data(), u.size());
}

// Null and "" are the same to the user: an empty box.
bool same(const QString& a, const QString& b) { return a.isEmpty() ? b.isEmpty() : a == b; }

// The boxes the row is written from, with the column each shows.
struct BoundBox {
    Ctl box;
    QString EntryTexts::*column;
};
constexpr BoundBox kBoxes[] = {
    {Ctl::English_dummy, &EntryTexts::english},        {Ctl::txtEnglish, &EntryTexts::english},
    {Ctl::txtYoruba, &EntryTexts::yoruba},             {Ctl::txtIbo, &EntryTexts::ibo},
    {Ctl::txtHausa, &EntryTexts::hausa},               {Ctl::txtMylang, &EntryTexts::mylang},
    {Ctl::txtEnglish_desc, &EntryTexts::description},  {Ctl::txtLession_Category, &EntryTexts::category},
    {Ctl::txtCat_order, &EntryTexts::catOrder},
};
static_assert(std::size(kBoxes) == std::tuple_size_v<EntryBoxTexts>);

// A column as the window shows it in its box.
QString shown(Ctl box, const QString& column) {
    if (box == Ctl::txtLession_Category) return shownCategory(column);
    if (box == Ctl::txtCat_order) return shownSortOrder(column);
    return column;
}

}  // namespace

void requireRowAsRead(const db::Connection& c, const db::Recordset& rs) {
    QStringList names;
    for (const char16_t* n : kCompared) names << QString::fromUtf16(n);
    db::Statement st =
        c.prepare(QStringLiteral("SELECT %1 FROM ENGYOR WHERE EngID = ?").arg(names.join(QStringLiteral(", "))));
    st.bind(1, rs.value(u"EngID"));
    if (!st.step())
        throw AppError(err::RowChanged, QStringLiteral("EntrySave"),
                       QStringLiteral("The entry was deleted by another copy of the program."));
    for (int i = 0; i < names.size(); ++i) {
        const QString read = rs.textAt(rs.position(), rs.fieldIndex(names[i]));
        if (!same(storedAsListed(st, i), read))
            throw AppError(err::ChangedElsewhere, QStringLiteral("EntrySave"),
                           QStringLiteral("The entry was changed by another copy of the program (%1).").arg(names[i]));
    }
}

std::optional<QString> rowWriteFailure(const AppError& e, const db::Recordset& rs, bool deleting) {
    const QString action = deleting ? QStringLiteral("deleted") : QStringLiteral("saved");
    if (db::isStorageFailure(e.number()))
        return e.description() +
               QStringLiteral(" Nothing was %1; your changes are still in the window, so you can try again.").arg(action);
    if (e.number() != err::ChangedElsewhere) return std::nullopt;
    QString shown;
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"English", "English"}, {u"Yoruba", "Yoruba"}, {u"Ibo", "Igbo"},
        {u"Hausa", "Hausa"},     {u"MyLang", "MyLang"}, {u"English_desc", "Eng_Desc/Comments"}};
    for (const auto& [column, label] : rows)
        shown += QStringLiteral("\n%1: %2").arg(QString::fromLatin1(label), rs.text(column));
    return QStringLiteral(
               "This entry was changed by another copy of the program after this window read it, so it was not "
               "%1. The entry as stored now:\n%2\n\n%3")
        .arg(action, shown,
             deleting ? QStringLiteral("Check the stored entry and press DELETE again if it is still to go.")
                      : QStringLiteral("The boxes you did not change now show the stored entry; your changes are "
                                       "still in the window. Compare them with it and press Update again."));
}

EntryBoxTexts entryBoxTexts(const UpdateForm& f) {
    EntryBoxTexts out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = f.text(kBoxes[i].box);
    return out;
}

void showStoredWhereUntouched(UpdateForm& f, const EntryBoxTexts& pressed, const EntryTexts& read,
                              const EntryTexts& stored) {
    for (size_t i = 0; i < pressed.size(); ++i) {
        const BoundBox& b = kBoxes[i];
        if (pressed[i] == shown(b.box, read.*b.column)) f.putText(b.box, shown(b.box, stored.*b.column));
    }
}

}  // namespace orv::editing
