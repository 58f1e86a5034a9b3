#include <gtest/gtest.h>

#include "app/ProgramFolder.h"
#include "support/TempDictionary.h"

// The sample seed: the program folder as a first start leaves it. The sample
// dictionary is part of the start-up layer, so only test programs of that
// layer link this piece.
namespace orv::test {

namespace {

bool seedSample(const QString& folder) {
    const FolderCheck c = prepareProgramFolder(folder);
    EXPECT_TRUE(c.ok) << c.message.toStdString();
    return c.ok;
}

const TempDictionary::Registration sample_{&TempDictionary::sampleStep, &seedSample};

}  // namespace

}  // namespace orv::test
