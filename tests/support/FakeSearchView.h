#pragma once

#include <QMap>
#include <QStringList>
#include <deque>

#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "search/SearchEngine.h"

namespace orv::test {

// The search engine's view without a window: a search box, three
// translation boxes, counters for what the engine asked of the window, and a
// result window that records the entry it was shown on and hands back the
// scripted answers in order (End once they run out, so a loop always stops).
class FakeSearchView : public search::SearchView {
public:
    explicit FakeSearchView(const db::Recordset*& entries) : entries_(entries) {}

    // "N" Next, "E" End, "O" other (closed without a choice), one per showing.
    void answer(const char* script) {
        for (const char* c = script; *c; ++c)
            answers.push_back(*c == 'N' ? HandBack::Next : *c == 'E' ? HandBack::End : HandBack::Other);
    }

    QString searchText() const override { return box; }
    void setSearchText(const QString& text) override {
        box = text;
        boxHistory << text;
    }
    QString translationText(Lang lang) const override { return translations.value(lang); }
    void setTranslationText(Lang lang, const QString& text) override { translations[lang] = text; }
    void refreshAvailability() override { ++availabilityRefreshes; }
    void showPicture() override { ++pictures; }
    void clearPicture() override { ++pictureClears; }
    BusyCounter& busy() override { return counter; }
    void clearCategoryList() override { ++categoryListClears; }
    void clearCategoryCombo() override { ++categoryComboClears; }
    void recordOtherLanguage() override { recordedAt << current(); }
    HandBack showResultWindow(bool unloadFirst) override {
        shown << current();
        unloads << unloadFirst;
        boxWhileShown << box;
        translationsWhileShown << translations;
        if (answers.empty()) return HandBack::End;
        const HandBack a = answers.front();
        answers.pop_front();
        return a;
    }

    // The English text of the current entry, "<none>" past the ends.
    QString current() const {
        return entries_ && entries_->hasCurrent() ? entries_->text(u"English") : QStringLiteral("<none>");
    }

    QString box;
    QMap<Lang, QString> translations;
    std::deque<HandBack> answers;
    QStringList shown, boxWhileShown, boxHistory, recordedAt;
    QList<bool> unloads;
    QList<QMap<Lang, QString>> translationsWhileShown;
    int availabilityRefreshes = 0, pictures = 0, pictureClears = 0;
    int categoryListClears = 0, categoryComboClears = 0;
    BusyCounter counter;

private:
    const db::Recordset*& entries_;
};

}  // namespace orv::test
