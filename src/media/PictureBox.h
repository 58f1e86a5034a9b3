#pragma once

#include <QImage>
#include <QWidget>

namespace orv {

// A picture box that paints its picture stretched over the whole box, as the
// dictionary's pictures have always been shown (the aspect is not kept).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QImage& image);
    void clearPicture();
    const QImage& picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QImage image_;
};

}  // namespace orv
