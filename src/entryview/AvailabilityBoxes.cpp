/*
 * Builds the availability tick boxes of a window and ties each to its number in the shared model,
 * leaving their position to the caller's callback.
 */
#include "entryview/AvailabilityBoxes.h"

#include <QCheckBox>

namespace orv::entryview {

QCheckBox* makeAvailabilityBox(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* cb = new QCheckBox(parent);
    cb->setObjectName(name);
    cb->setToolTip(toolTip);
    cb->setAttribute(Qt::WA_TransparentForMouseEvents);
    cb->setFocusPolicy(Qt::NoFocus);
    cb->setChecked(false);
    return cb;
}

// The array is indexed by box number, not filled from zero, so slots without a box keep what the
// caller put there.
void makeAvailabilityBoxes(QWidget* parent, QCheckBox* (&boxes)[16], AvailabilityModel& model,
                           const PlaceAvailabilityBox& place) {
    for (Lang lang : {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa}) {
        for (MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia}) {
            const int n = AvailabilityModel::boxNumber(lang, kind);
            QCheckBox* cb =
                makeAvailabilityBox(parent, QStringLiteral("CheckBox%1").arg(n), AvailabilityModel::toolTip(n));
            // Each box hears every change and picks out its own number. The box is the
            // connection's context, so the connection ends when the box is destroyed.
            QObject::connect(&model, &AvailabilityModel::changed, cb, [cb, n](int box, bool present) {
                if (box == n) cb->setChecked(present);
            });
            boxes[n] = cb;
            place(lang, kind, cb);
        }
    }
}

}  // namespace orv::entryview
