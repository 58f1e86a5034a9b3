#include "keyboards/KeyboardPads.h"

#include <array>

#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "dictionary/WindowServices.h"
#include "keyboards/AccentedPad.h"
#include "keyboards/PadHandover.h"
#include "keyboards/PadTargets.h"
#include "keyboards/QUIZ_FORM.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/VbText.h"

namespace orv::keyboards {

namespace {

struct PadSlots {
    std::array<WindowSlot<AccentedPad>, 12> pads;
    // The main window's pad hand-over, handed in by the program's wiring:
    // its field flags choose the field its pads serve.
    const PadHandover* main = nullptr;
    PadSlots() {
        for (const PadConfig& c : padConfigs())
            pads[size_t(c.id)].setFactory([id = c.id] { return new AccentedPad(id, commitPad); });
    }
};

PadSlots& padSlots() { return app().state<PadSlots>(); }

// The field a pad serves at this moment, or nullptr.
QWidget* targetField(const PadConfig& c) {
    const QString host = hostWindowName(c.host);
    if (c.host != PadHost::MainWindow) return padTargets().control(host, c.field);
    const PadHandover* v = padSlots().main;
    if (!v) return nullptr;
    switch (flaggedField(v->key_search, v->key_translation)) {
        case FlaggedField::Search:
            return padTargets().control(host, QStringLiteral("Text3"));
        case FlaggedField::Translation:
            return padTargets().control(host, QStringLiteral("Text1"));
        case FlaggedField::None:
            break;
    }
    return nullptr;
}

// Drops what is pending on the shared entry's row. With nothing pending it
// does nothing, so that the main window's boxes are not refreshed (a quiz
// question keeps its translations hidden).
void cancelPendingEdit() {
    try {
        db::Recordset& rs = app().data().rsCommand1();
        if (rs.editPending()) rs.CancelUpdate();
    } catch (const AppError&) {
        // The pads show no messages; a row that cannot be reset stays as it is.
    }
}

}  // namespace

WindowSlot<AccentedPad>& padSlot(PadClass pad) { return padSlots().pads[size_t(pad)]; }

bool isBlankPadText(QStringView text) { return vb::Trim(text).isEmpty(); }

FlaggedField flaggedField(const QString& key_search, const QString& key_translation) {
    if (!key_search.isEmpty()) return FlaggedField::Search;
    if (!key_translation.isEmpty()) return FlaggedField::Translation;
    return FlaggedField::None;
}

void openPad(PadClass pad) {
    const PadConfig& c = padConfig(pad);
    QWidget* field = targetField(c);
    if (!field) return;
    WindowSlot<AccentedPad>& slot = padSlot(pad);
    AccentedPad& p = slot.ensureLoaded();
    // The pad over the maintenance window that is not awaited belongs to that
    // window: it takes input while the window is modal and goes with it.
    if (!c.modal && c.host == PadHost::Maintenance && p.parentWidget() != field->window())
        p.setParent(field->window(), p.windowFlags() | Qt::Window);
    p.setText(fieldText(field));
    if (!c.modal) {
        slot.show();
        return;
    }
    slot.showModal();
    // However the pad was closed, the next opening starts afresh.
    slot.unload();
}

bool openPadNamed(const QString& name) {
    const auto pad = padClassNamed(name);
    if (!pad) return false;
    openPad(*pad);
    return true;
}

void commitPad(AccentedPad& pad) {
    const PadConfig& c = pad.config();
    QWidget* field = targetField(c);
    // A closed maintenance window is never written.
    if (field && c.host == PadHost::Maintenance && !field->window()->isVisible()) field = nullptr;
    const QString text = pad.text();
    // Dropped before the write, so that boxes refreshed from the row keep
    // the pad's text.
    if (c.cancelsPendingEdit) cancelPendingEdit();
    if (field && !isBlankPadText(text)) setFieldText(field, text);
    padSlot(c.id).unload();
    if (!c.focusAfter.isEmpty())
        if (QWidget* next = padTargets().control(hostWindowName(c.host), c.focusAfter))
            next->setFocus(Qt::OtherFocusReason);
}

namespace {

class KeyboardWindows final : public PadOpener, public QuizWindow {
public:
    void openKeyboardPad(const QString& padClass) override { openPadNamed(padClass); }
    void showQuizForm() override { showQuizQuestion(); }
};

}  // namespace

void installKeyboardServices(WindowServices& services, PadHandover& main, QuizSwitches& quiz) {
    static KeyboardWindows windows;
    services.pads = &windows;
    services.quiz = &windows;
    padSlots().main = &main;
    form<QUIZ_FORM>().setFactory([&quiz] { return new QUIZ_FORM(quiz); });
}

}  // namespace orv::keyboards
