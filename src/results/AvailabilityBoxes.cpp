/*
 * Creates the twelve check boxes that show which media an entry has, one for each pairing of four
 * languages and three media kinds, and leaves their position to the caller's callback. They are
 * display only: mouse and focus are turned off, and the model's signal sets them.
 */
#include "results/AvailabilityBoxes.h"

#include <QCheckBox>

namespace orv::results {

void makeAvailabilityBoxes(QWidget* parent, QCheckBox* (&boxes)[16], AvailabilityModel& model,
                           const PlaceAvailabilityBox& place) {
    for (Lang lang : {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa}) {
        for (MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia}) {
            const int n = AvailabilityModel::boxNumber(lang, kind);
            auto* cb = new QCheckBox(parent);
            cb->setObjectName(QStringLiteral("CheckBox%1").arg(n));
            cb->setToolTip(AvailabilityModel::toolTip(n));
            cb->setAttribute(Qt::WA_TransparentForMouseEvents);
            cb->setFocusPolicy(Qt::NoFocus);
            cb->setChecked(false);
            // The signal reaches every box, so each compares the number with its own. Using cb as
            // context ends the connection when the box is destroyed.
            QObject::connect(&model, &AvailabilityModel::changed, cb, [cb, n](int box, bool present) {
                if (box == n) cb->setChecked(present);
            });
            boxes[n] = cb;
            place(lang, kind, cb);
        }
    }
}

}  // namespace orv::results
