/*
 * Builds the media folder list from the language table: 14 folders, since MyLang has no video
 * column and so gets no Video folder.
 */
#include "dictionary/FolderLayout.h"

#include "dictionary/Languages.h"

namespace orv {

QStringList mediaFolders() {
    QStringList out;
    for (Lang l : allLanguages()) {
        const LanguageInfo& info = language(l);
        out << QStringLiteral("Sound/%1").arg(info.name) << QStringLiteral("Sound/%1/Dialog").arg(info.name);
        if (!info.videoColumn.isEmpty()) out << QStringLiteral("Video/%1").arg(info.name);
    }
    return out;
}

}  // namespace orv
