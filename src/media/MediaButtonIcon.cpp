/*
 * Paints a media button's icon according to its kind. mediaButtonIcon() prepares a transparent
 * canvas with a shared pen and a blue brush, and one helper per kind draws on it, changing the
 * brush where it needs another fill. The shapes use fixed coordinates, so they do not grow with
 * kMediaButtonIconSize.
 */
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "media/MediaButtonTable.h"

namespace orv::media {

namespace {

void drawSpeaker(QPainter& p) {
    p.drawPolygon(
        QPolygonF({QPointF(4, 10), QPointF(9, 10), QPointF(15, 5), QPointF(15, 23), QPointF(9, 18), QPointF(4, 18)}));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree from three o'clock: starting at -60 and
    // spanning 120 gives a wave that bulges to the right.
    p.drawArc(QRectF(13, 8, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(14, 4, 12, 20), -60 * 16, 120 * 16);
}

void drawDialogue(QPainter& p) {
    p.drawRoundedRect(QRectF(2, 3, 16, 11), 3, 3);
    // The second box overlaps the first, so it must be drawn later to lie in front.
    p.setBrush(QColor(240, 180, 70));
    p.drawRoundedRect(QRectF(10, 13, 16, 11), 3, 3);
}

void drawPicture(QPainter& p) {
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(3, 5, 22, 18));
    p.setBrush(QColor(80, 160, 80));
    QPainterPath hill;
    hill.moveTo(4, 22);
    hill.lineTo(12, 12);
    hill.lineTo(17, 17);
    hill.lineTo(20, 14);
    hill.lineTo(24, 22);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QRectF(18, 7, 5, 5));
}

}  // namespace

// Drawn rather than loaded, so that no window depends on a picture file in
// the program folder.
QIcon mediaButtonIcon(MediaKind kind) {
    QPixmap pm(kMediaButtonIconSize, kMediaButtonIconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 2));
    p.setBrush(QColor(90, 140, 210));
    switch (kind) {
        case MediaKind::Audio:
            drawSpeaker(p);
            break;
        case MediaKind::Dialogue:
            drawDialogue(p);
            break;
        case MediaKind::Multimedia:
            drawPicture(p);
            break;
    }
    return QIcon(pm);
}

}  // namespace orv::media
