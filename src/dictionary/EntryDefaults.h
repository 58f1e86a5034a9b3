#pragma once

#include <QStringList>
#include <QVariantList>

namespace orv {

// The twelve "YES"/"NO" media flag columns of an entry.
QStringList allFlagColumns();

// The eight recording columns a new entry gets default paths for, in the
// order defaultSoundPaths() returns them: Yorubasound, Ibosound, Hausasound,
// MyLangsound, dYorubasound, dIbosound, dHausasound, dMyLangsound.
QStringList defaultSoundColumns();
// "\Sound\Yoruba\12Yoruba.wav", ..., "\Sound\Yoruba\Dialog\12dYoruba.wav", ...
QVariantList defaultSoundPaths(qint64 engId);

// The number of "#n#" descriptions in a description text: the count of "#"
// characters, less one when odd, halved.
int descriptionCount(const QString& englishDesc);

}  // namespace orv
