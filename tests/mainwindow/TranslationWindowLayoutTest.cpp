// What the translation windows hold below the message, out of sight at the
// size they open at: the audio buttons with their labels and the line.
#include <QFrame>
#include <QLabel>

#include "TranslationWindowFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

template <class W>
void expectLabelsAndLineOutOfSight() {
    W w(TranslationWindowRun{app().state<MainState>(), app().state<MainState>(), app().services()});
    w.show();
    QCoreApplication::sendPostedEvents();
    const QRect opening = w.rect();
    auto outOfSight = [&](const QWidget* c) {
        return !QRect(c->mapTo(&w, QPoint(0, 0)), c->size()).intersects(opening);
    };
    QStringList labels;
    for (const QLabel* l : w.template findChildren<QLabel*>()) {
        if (!outOfSight(l)) continue;
        labels << l->text();
    }
    for (const char* text : {"Play Audio", "Yoruba", "Ibo", "Hausa", "Other Lang", "Other_Lang"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    int lines = 0;
    for (const QFrame* f : w.template findChildren<QFrame*>())
        if (f->frameShape() == QFrame::HLine && outOfSight(f)) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(TranslationWindowTest, BothWindowsHoldTheAudioLabelsAndTheLineBelowTheMessage) {
    expectLabelsAndLineOutOfSight<Language_Translation_Option>();
    expectLabelsAndLineOutOfSight<Language_Translation_info_only>();
}

}  // namespace
