#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/WavFile.h"

namespace orv::test {

void AppFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    if (withSample_) {
        const FolderCheck c = prepareProgramFolder(dir_.path());
        ASSERT_TRUE(c.ok) << c.message.toStdString();
    } else {
        db::Connection c =
            db::Connection::open(dir_.path() + QStringLiteral("/Divi_2000.mdb"), db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        for (const QString& f : mediaFolders()) QDir(dir_.path()).mkpath(f);
    }
    makeContext();
}

void AppFixture::makeContext() {
    ctx.reset();
    ctx = std::make_unique<AppContext>(dir_.path());
    auto s = std::make_unique<RecordingShell>();
    shell = s.get();
    ctx->setShell(std::move(s));
    auto p = std::make_unique<RecordingProcesses>();
    processes = p.get();
    ctx->setProcesses(std::move(p));
}

void AppFixture::TearDown() {
    ctx.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 AppFixture::addEntry(const QVariantMap& columns) {
    db::Connection c = db::Connection::open(dir_.path() + QStringLiteral("/Divi_2000.mdb"));
    QStringList names, marks;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    c.exec(QStringLiteral("INSERT INTO ENGYOR (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
    return c.lastInsertId();
}

QString AppFixture::writeFile(const QString& relative, const QByteArray& data) {
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
}

void AppFixture::writeWav(const QString& relative, double seconds) {
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    wav::writeSilence(path, seconds);
}

}  // namespace orv::test
