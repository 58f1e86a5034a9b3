#include "support/TempDictionary.h"
#include "text/SearchKeys.h"

// Entries of a temporary dictionary with their search keys, which the text
// layer makes.
namespace orv::test {

qint64 TempDictionary::addKeyedEntry(QVariantMap columns) const {
    const text::EntrySearchKeys k =
        text::entrySearchKeys(columns.value("English").toString(), columns.value("Yoruba").toString(),
                              columns.value("Ibo").toString(), columns.value("Hausa").toString());
    columns.insert("English_search", k.english);
    columns.insert("Yoruba_search", k.yoruba);
    columns.insert("Ibo_search", k.ibo);
    columns.insert("Hausa_search", k.hausa);
    return addEntry(columns);
}

}  // namespace orv::test
