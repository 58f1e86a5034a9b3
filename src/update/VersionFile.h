#pragma once

#include <QByteArray>
#include <QString>

namespace orv::update {

// The version files of the program folder.
inline const QString kLatestVersionFile = QStringLiteral("Current_Dalu_Tellora_Version.txt");
inline const QString kInstalledVersionFile = QStringLiteral("VerLog.txt");

// The most a version file may hold; anything longer is not a version file.
inline constexpr qsizetype kVersionFileCap = 4096;

// The first item of a version file's text: leading blanks and line breaks
// skipped, then the text up to the first comma or line end with its trailing
// blanks removed; an item in double quotes is taken without them. Empty text
// for an empty file.
QString firstItem(const QByteArray& data);

// The first item of the file at `path`; empty text when the file is missing,
// unreadable or empty. Reads at most kVersionFileCap bytes.
QString readFirstItem(const QString& path);

}  // namespace orv::update
