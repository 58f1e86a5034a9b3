#pragma once

#include <QString>
#include <functional>

#include "dictionary/Availability.h"

class QCheckBox;
class QWidget;

namespace orv::entryview {

// One availability box: shown unticked, ticked by the program only; the
// user can neither click nor focus it.
QCheckBox* makeAvailabilityBox(QWidget* parent, const QString& name, const QString& toolTip);

// Where a window puts one availability box in its own layout.
using PlaceAvailabilityBox = std::function<void(Lang lang, MediaKind kind, QCheckBox* box)>;

// Makes a window's twelve availability boxes, language by language (English,
// Yoruba, Ibo, Hausa) and audio, dialogue, multimedia each: every box named
// "CheckBox<n>" after its number, with its tooltip, unticked, neither
// clickable nor focusable, stored in `boxes[n]` and placed by `place`. From
// then on each box shows what `model` says of its number.
void makeAvailabilityBoxes(QWidget* parent, QCheckBox* (&boxes)[16], AvailabilityModel& model,
                           const PlaceAvailabilityBox& place);

}  // namespace orv::entryview
