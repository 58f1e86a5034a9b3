#include <QDir>

#include "dictionary/FolderLayout.h"
#include "support/TempDictionary.h"

// The media folders of an empty seed, which the dictionary layer names.
namespace orv::test {

namespace {

bool makeMediaFolders(const QString& folder) {
    for (const QString& f : mediaFolders()) {
        if (!QDir(folder).mkpath(f)) return false;
    }
    return true;
}

const TempDictionary::Registration mediaFolders_{&TempDictionary::mediaFolderStep, &makeMediaFolders};

}  // namespace

}  // namespace orv::test
