/*
 * Builds a running main window over a set of test entries, so search tests can script the result
 * window before they start a search and read afterwards what it showed. A test first queues one
 * step per expected showing, then types and clicks; the queued steps run while the window is up
 * and append to the shared lists, which the test compares at the end. The base class supplies the
 * program folder and the scripted user interface, and the derived fixture supplies the entries.
 */
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/AudioDevice.h"
#include "platform/Recordset.h"
#include "results/play_all_searches.h"
#include "search/SearchEngine.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "support/Controls.h"
#include "text/SearchKeys.h"
#include "support/Controls.h"

namespace orv::test {

// The main window shown over a program folder, with helpers that script the
// result window's hand-back and record which entries it showed.
template <typename Base>
class SearchFixtureT : public Base {
protected:
    void SetUp() override {
        // The order matters: the base creates the context the fake audio is installed in, and the
        // entries exist before the window is shown over them. The busy count is read last, so it
        // is the idle level with the window already loaded.
        Base::SetUp();
        audio = installFakeAudio(*this->ctx);
        audio->output = audio->input = false;  // plays named files only
        addEntries();
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
        ASSERT_NE(main, nullptr);
        busyBefore = main->busy().value();
    }

    // Called from SetUp, not from a constructor, so an override in a derived fixture takes effect.
    // The default adds nothing.
    virtual void addEntries() {}

    void writePicture(const QString& relative) {
        QImage img(8, 6, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        img.fill(Qt::blue);
        const QString path = this->writeFile(relative, {});
        img.save(path, "JPG");
    }

    db::Recordset& rs() { return app().data().rsCommand1(); }
    MainState& vars() { return app().state<MainState>(); }
    QString current() { return rs().hasCurrent() ? rs().text(u"English") : QStringLiteral("<none>"); }

    void goTo(const QString& english) {
        // Starts from the first entry, so the result does not depend on where an earlier step left
        // the shared recordset. A failed assertion here leaves only this helper; the calling test
        // goes on.
        rs().MoveFirst();
        rs().Find(u"English", db::Recordset::FindOp::Equal, english);
        ASSERT_TRUE(rs().hasCurrent()) << english.toStdString();
    }

    // One showing of the result window that hands back `answer`: "YES" is
    // the user's Find Next; anything else closes the window without one.
    void hit(const QString& answer) {
        // Only queues the step. The lambda runs when the window opens, after this call has
        // returned, so it holds its own copy of the answer.
        this->ui->modal(QStringLiteral("play_all_searches"), [this, answer](QDialog& d) {
            shown << current();
            boxDuringHit << control<QLineEdit>(main, "Text3")->text();
            if (answer == u"YES") control<QPushButton>(d, "Command4")->click();
            return 0;
        });
    }
    void next() { hit(QStringLiteral("YES")); }
    // The user presses one of the result window's own buttons.
    void press(const char* button) {
        // Adds to shown but not to boxDuringHit, so the two lists stop matching by index once a
        // test mixes this with hit().
        this->ui->modal(QStringLiteral("play_all_searches"), [this, button](QDialog& d) {
            shown << current();
            control<QPushButton>(d, button)->click();
            return 0;
        });
    }
    void stop() { hit(QStringLiteral("END")); }

    void search(QPushButton* button, const QString& typed) {
        // The click runs the search before it returns, so every showing must be queued before this
        // call.
        control<QLineEdit>(main, "Text3")->setText(typed);
        button->click();
    }

    // The pointer and the busy counter are back where they were.
    void expectIdle() {
        EXPECT_EQ(main->busy().value(), busyBefore);
        EXPECT_FALSE(this->ui->busyShown());
    }

    // Needs at least one prompt to have been asked, as back() on an empty list is undefined.
    const ScriptedUi::Prompt& lastPrompt() { return this->ui->asked().back(); }

    frmDataEnv* main = nullptr;
    FakeAudioDevice* audio = nullptr;
    QStringList shown;
    QStringList boxDuringHit;
    int busyBefore = 0;
};

// Nine entries in a known English order, with keys, categories, flags and
// media chosen for the searches and walks.
class SearchFixture : public SearchFixtureT<AppFixture> {
protected:
    void addEntries() override {
        addKeyed({{"English", "a recipe"},
                  {"Lession_Category", "recipes, family"},
                  {"English_desc", "#1# how grandmother cooks"}});
        // Read as a wildcard pattern, "a_b" would also match "axb" below; read literally, it does
        // not.
        addKeyed({{"English", "a_b [c]"}, {"Lession_Category", "symbols"}});
        addKeyed({{"English", "axb"}, {"Lession_Category", "symbols"}});
        addKeyed({{"English", "child"},
                  {"Yoruba", "<1.1> ọmọ"},
                  {"Ibo", "<1.1> nwa"},
                  {"Hausa", "<1.1> yaro"},
                  {"Lession_Category", "family"},
                  {"English_desc", "#1# a young person"},
                  {"Yoruba_Multi_Ind", "NO"},
                  {"Englishvideo", "\\Video\\English\\4_child.JPG"},
                  {"Yorubavideo", "\\video\\yoruba\\4_omo.jpg"}});
        addKeyed({{"English", "come"},
                  {"Yoruba", "<1.1> wá"},
                  {"Lession_Category", "verbs"},
                  {"English_desc", "#1# move toward the speaker"},
                  {"Yoruba_Multi_Ind", "YES"},
                  {"Englishvideo", "\\Video\\English\\5_notes.doc"}});
        addKeyed({{"English", "come in"},
                  {"Yoruba", "<1.1> wọlé"},
                  {"Lession_Category", "verbs"},
                  {"English_desc", "#1# enter; move inside"}});
        // Both the English and the category hold an apostrophe, the character that would end a
        // single-quoted text in a query.
        addKeyed({{"English", "don't"},
                  {"Yoruba", "<1.1> má"},
                  {"Lession_Category", "mother's day"},
                  {"English_desc", "#1# do not!"}});
        // The null flag is a third case beside YES and NO. "food" also lies inside "seafood",
        // which separates whole matches from partial ones.
        addKeyed({{"English", "food"},
                  {"Hausa", "<1.1> abinci"},
                  {"Lession_Category", "food"},
                  {"Yoruba_Multi_Ind", QVariant()}});
        addKeyed({{"English", "seafood"}, {"Lession_Category", "seafood"}});
        addKeyed({{"English", "son"},
                  {"Yoruba", "<1.1> ọmọkùnrin"},
                  {"Lession_Category", "family"},
                  {"Yoruba_Multi_Ind", "NO"}});
        addKeyed({{"English", "zebra"},
                  {"Yoruba", "<1.1> abila"},
                  {"Lession_Category", "animals"},
                  {"Yoruba_Multi_Ind", "NO"},
                  {"MyLang", "zèbre"},
                  {"MyLang_search", "zebre   zèbre"},
                  {"MyLangsound", "\\Sound\\MyLang\\11MyLang.wav"}});
        writeWav(QStringLiteral("Sound/MyLang/11MyLang.wav"));
        // The stored paths for "child" differ from these files in letter case (4_child.JPG against
        // 4_child.jpg, \video\yoruba against Video/Yoruba) and use backslashes, so finding them
        // takes more than an exact name comparison on a case-sensitive file system.
        writePicture(QStringLiteral("Video/English/4_child.jpg"));
        writePicture(QStringLiteral("Video/Yoruba/4_omo.jpg"));
    }
};

using SampleSearchFixture = SearchFixtureT<SampleAppFixture>;

}  // namespace orv::test
