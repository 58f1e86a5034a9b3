#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "support/Controls.h"
#include "text/QStringPrinting.h"
#include "translation/Language_Translation_Option.h"
#include "translation/Language_Translation_info_only.h"
#include "translation/TranslationWindowPrompts.h"

namespace orv::test {

// A program folder with the blank recording, a fake sound device, the sound
// recorder named in the settings (so its runs are recorded by the shell
// fake) and the main window open with its search box.
class TranslationWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        prompts.emplace(TranslationWindowRun{app().state<MainState>(), app().state<MainState>(), app().services()});
        audio = installFakeAudio(*ctx);
        ctx->settings().Sound_Recorder_Program = QStringLiteral("recorder");
        writeWav(QStringLiteral("Sound/myvoice.wav"), 0.3);
    }

    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFixture::TearDown();
    }

    qint64 add(const char* english, QVariantMap columns = {}) {
        columns.insert(QStringLiteral("English"), QString::fromUtf8(english));
        const qint64 id = addEntry(columns);
        ids[QString::fromUtf8(english)] = id;
        return id;
    }

    // Opens the main window over the entries added so far.
    frmDataEnv& openMain() {
        form<frmDataEnv>().show();
        return *form<frmDataEnv>().loaded();
    }

    static MainState& vars() { return app().state<MainState>(); }
    static db::Recordset& rs() { return app().data().rsCommand1(); }
    static QString current() { return rs().hasCurrent() ? rs().text(u"English") : QStringLiteral("<none>"); }
    void moveTo(const char* english) {
        rs().MoveFirst();
        rs().Find(u"English", db::Recordset::FindOp::Equal, QString::fromUtf8(english));
        ASSERT_TRUE(rs().hasCurrent()) << english;
    }

    // The stored paths the sound recorder was started on, in order.
    QStringList recorderRuns() const {
        QStringList out;
        for (const QStringList& p : shell->programs) out << p.value(1);
        return out;
    }
    QString real(const QString& relative) const { return folder() + u'/' + relative; }
    QByteArray bytes(const QString& relative) const {
        QFile f(real(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Scripts the showing of window W; `act` runs while it is shown.
    template <typename W>
    void whileShown(std::function<void(W&)> act) {
        ui->modal(QString::fromLatin1(W::staticMetaObject.className()), [act](QDialog& d) {
            act(static_cast<W&>(d));
            return 0;
        });
    }

    std::optional<TranslationWindowPrompts> prompts;  // the translation windows as the program shows them
    FakeAudioDevice* audio = nullptr;
    QMap<QString, qint64> ids;
};

}  // namespace orv::test
