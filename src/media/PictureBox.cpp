/*
 * Keeps one image, asks for a repaint whenever it changes, and turns left-button releases and
 * double clicks into signals.
 */
#include "media/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 90);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::clearPicture() {
    image_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (!image_.isNull()) p.drawImage(rect(), image_);
    p.setPen(palette().mid().color());
    // drawRect reaches one pixel beyond the size it is given, so a 120 by 90 box passes 119 by 89
    // to keep its right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go outside the box cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT doubleClicked();
}

}  // namespace orv
