/*
 * Lists the media columns of an entry and builds its default recording paths by walking two fixed
 * language lists. defaultSoundColumns() and defaultSoundPaths() both walk kRecorded,
 * pronunciations first and dialogues second, so column and path match by position.
 */
#include "dictionary/EntryDefaults.h"

#include "dictionary/Languages.h"

namespace orv {

namespace {
constexpr Lang kRecorded[] = {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang};
// MyLang is left out because its flag column names are empty.
constexpr Lang kFlagged[] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};
}  // namespace

QStringList allFlagColumns() {
    QStringList out;
    for (Lang l : kFlagged) {
        const LanguageInfo& i = language(l);
        out << i.soundFlag << i.dialogFlag << i.videoFlag;
    }
    return out;
}

QStringList defaultSoundColumns() {
    QStringList out;
    for (Lang l : kRecorded) out << language(l).soundColumn;
    for (Lang l : kRecorded) out << language(l).dialogColumn;
    return out;
}

QVariantList defaultSoundPaths(qint64 engId) {
    QVariantList out;
    const QString id = QString::number(engId);
    for (Lang l : kRecorded) {
        const QString& n = language(l).name;
        out << QStringLiteral("\\Sound\\%1\\%2%1.wav").arg(n, id);
    }
    for (Lang l : kRecorded) {
        const QString& n = language(l).name;
        out << QStringLiteral("\\Sound\\%1\\Dialog\\%2d%1.wav").arg(n, id);
    }
    return out;
}

int descriptionCount(const QString& englishDesc) {
    const int hashes = int(englishDesc.count(u'#'));
    // Five signs give (5 - 1) / 2 = 2; none give 0.
    return (hashes - (hashes % 2)) / 2;
}

}  // namespace orv
