/*
 * Builds the table of column, flag and reverse table names for the five languages, which other
 * code reads through language(). make() derives the names from the language name, and a group that
 * does not apply keeps empty strings, which callers such as mediaFolders() test for.
 */
#include "dictionary/Languages.h"

namespace orv {

namespace {

LanguageInfo make(Lang id, const char* name, const char* caption, bool hasVideo, bool hasReverse) {
    const QString n = QString::fromLatin1(name);
    LanguageInfo l{};
    l.id = id;
    l.name = n;
    l.caption = QString::fromLatin1(caption);
    l.tag = n.toLower();
    l.textColumn = n;
    l.searchColumn = n + QStringLiteral("_search");
    l.soundColumn = n + QStringLiteral("sound");
    l.dialogColumn = QStringLiteral("d") + n + QStringLiteral("sound");
    if (hasVideo) {
        l.videoColumn = n + QStringLiteral("video");
        l.soundFlag = n + QStringLiteral("_Multi_Ind");
        l.dialogFlag = QStringLiteral("d") + n + QStringLiteral("_Multi_Ind");
        l.videoFlag = QStringLiteral("m") + n + QStringLiteral("_Multi_Ind");
    }
    if (hasReverse) {
        // The reverse names spell it Mylang, unlike the MyLang of the entry columns, so
        // Lang::MyLang yields Mylang_reverse.
        const QString r = id == Lang::MyLang ? QStringLiteral("Mylang") : n;
        l.reverseTable = r + QStringLiteral("_reverse");
        l.reverseOriginal = r + QStringLiteral("_original");
        l.reverseNoAccent = r + QStringLiteral("_no_ascent");
    }
    return l;
}

}  // namespace

const LanguageInfo& language(Lang id) {
    static const std::array<LanguageInfo, 5> all = {
        make(Lang::English, "English", "English", true, false),
        make(Lang::Yoruba, "Yoruba", "Yoruba", true, true),
        make(Lang::Ibo, "Ibo", "Igbo", true, true),
        make(Lang::Hausa, "Hausa", "Hausa", true, true),
        make(Lang::MyLang, "MyLang", "Other Lang", false, true),
    };
    // Indexes by enum value, so the rows above must keep the order of Lang.
    return all[size_t(id)];
}

const std::array<Lang, 5>& allLanguages() {
    static const std::array<Lang, 5> all = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang};
    return all;
}

}  // namespace orv
