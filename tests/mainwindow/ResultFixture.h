#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "mainwindow/frmDataEnv.h"
#include "media/PictureBox.h"
#include "platform/AudioMci.h"
#include "platform/AudioDevice.h"
#include "platform/Recordset.h"
#include "results/play_all_searches.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "support/Controls.h"

namespace orv::test {

// Eight entries in a known English order with recordings and pictures that
// exist, are missing or are empty, in folders written in mixed letter case:
//
//   apple      Yoruba recording; English picture (.JPG); category fruit
//   come       Yoruba path to a missing file; Hausa recording in "\sound\hausa\"
//   come back  empty Yoruba path; English document
//   comet      Yoruba recording under "\SOUND\YORUBA\"; Yoruba GIF; no category
//   dance      nothing
//   don't go   Yoruba recording; category children's play
//   egg        Null Yoruba path; category fruit
//   water      English path naming a folder; Hausa picture (.GIF); Yoruba recording
class ResultsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        audio = installFakeAudio(*ctx);
        ctx->settings().Sound_Recorder_Program = QStringLiteral("recorder");

        writeWav(QStringLiteral("Sound/myvoice.wav"));  // "\sound\myvoice.wav"
        writeWav(QStringLiteral("Sound/Yoruba/a1Yoruba.wav"));
        writeWav(QStringLiteral("Sound/Hausa/c2Hausa.wav"));
        writeWav(QStringLiteral("Sound/Yoruba/c4Yoruba.wav"));
        writeWav(QStringLiteral("Sound/Yoruba/d6Yoruba.wav"));
        writeWav(QStringLiteral("Sound/Yoruba/w8Yoruba.wav"));
        writePicture(QStringLiteral("Video/English/apple.JPG"), Qt::red);
        writePicture(QStringLiteral("Video/Yoruba/comet.gif"), Qt::green, "BMP");
        writePicture(QStringLiteral("Video/Hausa/w.GIF"), Qt::blue, "BMP");
        writeFile(QStringLiteral("Video/English/notes.doc"), "notes");

        add("apple", {{"Yorubasound", "\\Sound\\Yoruba\\a1Yoruba.wav"},
                      {"Englishvideo", "\\video\\english\\apple.JPG"},
                      {"Lession_Category", "fruit"},
                      {"Yoruba", "<1.1> apu"},
                      {"Cat_order", 2},
                      {"English_desc", "#1# a fruit"}});
        add("come", {{"Yorubasound", "\\Sound\\Yoruba\\gone.wav"},
                     {"Hausasound", "\\sound\\hausa\\c2Hausa.wav"},
                     {"Lession_Category", "children's"}});
        add("come back",
            {{"Yorubasound", ""}, {"Englishvideo", "\\Video\\English\\notes.doc"}, {"Lession_Category", "verbs"}});
        add("comet", {{"Yorubasound", "\\SOUND\\YORUBA\\c4Yoruba.wav"}, {"Yorubavideo", "\\Video\\Yoruba\\comet.gif"}});
        add("dance", {{"Lession_Category", "verbs"}});
        add("don't go", {{"Yorubasound", "\\Sound\\Yoruba\\d6Yoruba.wav"}, {"Lession_Category", "children's play"}});
        add("egg", {{"Lession_Category", "fruit"}});
        add("water", {{"Englishvideo", "\\Video\\English\\"},
                      {"Hausavideo", "\\Video\\Hausa\\w.GIF"},
                      {"Yorubasound", "\\Sound\\Yoruba\\w8Yoruba.wav"},
                      {"Lession_Category", "drink"}});

        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
        // The search box; the searches put it on the main window.
        if (!main->findChild<QLineEdit*>(QStringLiteral("Text3"))) {
            auto* t = new QLineEdit(main);
            t->setObjectName(QStringLiteral("Text3"));
        }
        vars().exttest.clear();
        vars().Multimedia99.clear();
    }

    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFixture::TearDown();
    }

    void add(const char* english, QVariantMap columns) {
        const QString e = QString::fromUtf8(english);
        columns.insert(QStringLiteral("English"), e);
        columns.insert(QStringLiteral("English_search"), e + QStringLiteral("   ") + e);
        ids[e] = addEntry(columns);
    }

    // The ".gif" files hold BMP data: Qt reads GIF but cannot write it, and
    // the loader goes by the content.
    void writePicture(const QString& relative, Qt::GlobalColor color, const char* format = "JPG") {
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(color);
        const QString path = writeFile(relative, {});
        ASSERT_TRUE(img.save(path, format));
    }

    // Pictures are kept as JPEG, which shifts a colour by a step or two.
    static bool near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
               std::abs(a.blue() - b.blue()) < 8;
    }

    static MainState& vars() { return app().state<MainState>(); }
    static db::Recordset& rs() { return app().data().rsCommand1(); }
    QLineEdit* text3() const { return main->findChild<QLineEdit*>(QStringLiteral("Text3")); }

    void moveTo(const char* english) {
        rs().MoveFirst();
        rs().Find(u"English", db::Recordset::FindOp::Equal, QString::fromUtf8(english));
        ASSERT_TRUE(rs().hasCurrent()) << english;
    }
    QString current() const { return rs().hasCurrent() ? rs().text(u"English") : QStringLiteral("<none>"); }

    // Shows the result window as a search does and runs `act` while it is
    // shown. Prompts expected while it is open are scripted between
    // expectResult() and runResult().
    void expectResult(const std::function<void(play_all_searches&)>& act) {
        vars().FindNext = QStringLiteral("NO");
        ui->modal(QStringLiteral("play_all_searches"), [act](QDialog& d) {
            act(static_cast<play_all_searches&>(d));
            return 0;
        });
    }
    void runResult() { form<play_all_searches>().showModal(); }
    void showResult(const std::function<void(play_all_searches&)>& act) {
        expectResult(act);
        runResult();
    }

    // The result window's numbered controls by their names.
    static QToolButton* option(QWidget& w, int n) {
        return control<QToolButton>(w, QByteArray("Option" + QByteArray::number(n)).constData());
    }
    static QCheckBox* checkBox(QWidget& w, int n) {
        return control<QCheckBox>(w, QByteArray("CheckBox" + QByteArray::number(n)).constData());
    }
    // A user's double click, without the single click before it.
    static void doubleClick(QWidget& w) {
        const QPointF at = QRectF(w.rect()).center();
        QMouseEvent e(QEvent::MouseButtonDblClick, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&w, &e);
    }

    QString stored(const char* column) const { return rs().text(QString::fromLatin1(column)); }
    QStringList recorderRuns() const {
        QStringList out;
        for (const QStringList& p : shell->programs) out << p.value(1);
        return out;
    }

    FakeAudioDevice* audio = nullptr;
    frmDataEnv* main = nullptr;
    QMap<QString, qint64> ids;
};

}  // namespace orv::test
