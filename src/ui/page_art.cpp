#include "ui/page_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace kelo::art {

namespace {

QPixmap blank(QSize size, QColor fill = Qt::transparent) {
  QPixmap p(size);
  p.fill(fill);
  return p;
}

QFont boldFont(int pixelSize) {
  QFont f;
  f.setBold(true);
  f.setPixelSize(pixelSize);
  return f;
}

// A speech balloon outline for the information and question icons.
void drawBalloon(QPainter& p, const QString& glyph, QColor ink) {
  QPainterPath path;
  path.addRoundedRect(QRectF(0.5, 0.5, 15, 11.5), 4, 4);
  QPolygonF tail;
  tail << QPointF(3.5, 11) << QPointF(3.5, 15.5) << QPointF(8, 11);
  path.addPolygon(tail);
  path = path.simplified();
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.setPen(ink);
  p.setFont(boldFont(10));
  p.drawText(QRectF(0, 0, 16, 12), Qt::AlignCenter, glyph);
}

void drawPerson(QPainter& p, qreal x, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QRectF(x + 2, 1.5, 5, 5));
  QPainterPath body;
  body.moveTo(x, 15);
  body.cubicTo(x, 8, x + 9, 8, x + 9, 15);
  body.closeSubpath();
  p.drawPath(body);
}

void drawKey(QPainter& p, QPointF head, qreal angle, QColor colour) {
  p.save();
  p.translate(head);
  p.rotate(angle);
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawEllipse(QRectF(-3, -3, 6, 6));
  p.drawRect(QRectF(2.5, -1, 9, 2));
  p.drawRect(QRectF(9, 1, 1.5, 2.5));
  p.drawRect(QRectF(6.5, 1, 1.5, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(-1, -1, 2, 2));
  p.restore();
}

}  // namespace

QPixmap pageBackground() {
  QPixmap pix = blank(kPageSize);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kPageSize.height());
  sky.setColorAt(0, QColor(236, 241, 248));
  sky.setColorAt(0.55, QColor(205, 218, 235));
  sky.setColorAt(1, QColor(160, 182, 211));
  p.fillRect(pix.rect(), sky);

  // Soft rings in the lower right corner and a wave along the bottom.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    QColor ring(255, 255, 255, 34 - 4 * i);
    p.setBrush(ring);
    const qreal r = 120 + 45 * i;
    p.drawEllipse(QPointF(760, 470), r, r);
  }
  QPainterPath wave;
  wave.moveTo(0, 430);
  wave.cubicTo(180, 395, 380, 470, 560, 440);
  wave.cubicTo(660, 424, 740, 430, 790, 418);
  wave.lineTo(790, 473);
  wave.lineTo(0, 473);
  wave.closeSubpath();
  QLinearGradient sea(0, 400, 0, 473);
  sea.setColorAt(0, QColor(84, 116, 160, 150));
  sea.setColorAt(1, QColor(40, 66, 110, 200));
  p.setBrush(sea);
  p.drawPath(wave);

  // A thin rule under the heading and the program's mark at the top right.
  p.setPen(QPen(QColor(90, 118, 158), 1));
  p.drawLine(QPointF(42, 43.5), QPointF(749, 43.5));
  QRadialGradient glow(QPointF(744, 22), 16);
  glow.setColorAt(0, QColor(120, 160, 215));
  glow.setColorAt(1, QColor(45, 78, 128));
  p.setPen(QPen(QColor(30, 50, 90), 1));
  p.setBrush(glow);
  p.drawEllipse(QPointF(744, 22), 15, 15);
  p.setPen(Qt::white);
  p.setFont(boldFont(18));
  p.drawText(QRectF(729, 7, 30, 30), Qt::AlignCenter, "K");
  return pix;
}

QPixmap pictureButton(const QString& caption, ButtonTone tone, QSize size) {
  QPixmap pix = blank(size);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor top = tone == ButtonTone::Accent ? QColor(70, 140, 90) : QColor(78, 112, 165);
  const QColor bottom = tone == ButtonTone::Accent ? QColor(34, 92, 52) : QColor(36, 64, 112);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(bottom.darker(140), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(QPointF(6, 2.5), QPointF(size.width() - 6, 2.5));
  p.setPen(Qt::white);
  p.setFont(boldFont(12));
  p.drawText(pix.rect(), Qt::AlignCenter, caption);
  return pix;
}

QPixmap minimizeMark() {
  QPixmap pix = blank({20, 20});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(36, 64, 112), 1));
  p.setBrush(QColor(226, 233, 243));
  p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
  p.fillRect(QRectF(5, 13, 10, 2.5), QColor(36, 64, 112));
  return pix;
}

QPixmap questionMark() {
  QPixmap pix = blank({18, 18});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(24, 54, 104), 1));
  p.setBrush(QColor(58, 106, 178));
  p.drawEllipse(QRectF(0.5, 0.5, 17, 17));
  p.setPen(Qt::white);
  p.setFont(boldFont(12));
  p.drawText(pix.rect(), Qt::AlignCenter, "?");
  return pix;
}

QPixmap savedMark() {
  QPixmap pix = blank({22, 22});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 139, 87));
  p.drawEllipse(QRectF(0, 0, 22, 22));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(6, 11.5), QPointF(9.5, 15), QPointF(16, 7)}));
  return pix;
}

QPixmap sidePanel() {
  QPixmap pix = blank({72, 72});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  // Three stacked pages.
  for (int i = 2; i >= 0; --i) {
    const QRectF sheet(8 + 8 * i, 6 + 8 * i, 40, 48);
    p.setPen(QPen(QColor(50, 78, 122), 1));
    p.setBrush(i == 0 ? QColor(250, 252, 255) : QColor(214, 224, 238));
    p.drawRoundedRect(sheet.translated(0, 0), 3, 3);
  }
  p.setPen(QPen(QColor(120, 142, 176), 2));
  for (int line = 0; line < 4; ++line) p.drawLine(QPointF(14, 16 + 9 * line), QPointF(40, 16 + 9 * line));
  return pix;
}

QPixmap databaseTypePicture(int type) {
  QPixmap pix = blank({36, 40});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = type == 1 ? QColor(164, 52, 58) : type == 2 ? QColor(70, 90, 140) : QColor(0, 117, 143);
  QLinearGradient g(0, 0, 36, 0);
  g.setColorAt(0, colour.lighter(130));
  g.setColorAt(1, colour.darker(130));
  p.setPen(QPen(colour.darker(170), 1));
  p.setBrush(g);
  QPainterPath can;
  can.moveTo(2, 7);
  can.lineTo(2, 33);
  can.arcTo(QRectF(2, 27, 32, 12), 180, 180);
  can.lineTo(34, 7);
  can.closeSubpath();
  p.drawPath(can);
  p.setBrush(colour.lighter(150));
  p.drawEllipse(QRectF(2, 1, 32, 12));
  p.setPen(Qt::white);
  p.setFont(boldFont(14));
  p.drawText(QRectF(0, 13, 36, 22), Qt::AlignCenter, type == 1 ? "A" : type == 2 ? "S" : "M");
  return pix;
}

QPixmap boxIcon(int number, QColor background) {
  QPixmap pix = blank({16, 16}, background);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  switch (number) {
    case 1:  // critical
      p.setPen(QPen(QColor(128, 0, 0), 1));
      p.setBrush(QColor(214, 28, 28));
      p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
      p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(11, 5), QPointF(5, 11));
      break;
    case 2: {  // exclamation
      QPolygonF tri({QPointF(8, 0.5), QPointF(15.5, 15), QPointF(0.5, 15)});
      p.setPen(QPen(QColor(90, 70, 0), 1));
      p.setBrush(QColor(250, 210, 30));
      p.drawPolygon(tri);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawRect(QRectF(7.2, 5, 1.8, 5.5));
      p.drawEllipse(QRectF(7.1, 11.6, 2, 2));
      break;
    }
    case 3:
      drawBalloon(p, "i", QColor(20, 60, 160));
      break;
    case 4:
      drawBalloon(p, "?", QColor(20, 60, 160));
      break;
    case 5:  // two people
      drawPerson(p, 6.5, QColor(60, 90, 150));
      drawPerson(p, 0.5, QColor(40, 130, 80));
      break;
    case 6:  // keys
      drawKey(p, QPointF(4, 5), 20, QColor(220, 180, 40));
      drawKey(p, QPointF(4, 10), -10, QColor(170, 170, 180));
      break;
    case 7:  // magnifying glass
      p.setPen(QPen(QColor(60, 60, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      p.setPen(QPen(QColor(40, 40, 40), 1.5));
      p.setBrush(QColor(190, 220, 250));
      p.drawEllipse(QRectF(1.5, 1.5, 9.5, 9.5));
      break;
    default:
      break;
  }
  return pix;
}

QIcon programIcon() {
  QPixmap pix = blank({32, 32});
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(13, 11), 20);
  glow.setColorAt(0, QColor(120, 160, 215));
  glow.setColorAt(1, QColor(45, 78, 128));
  p.setPen(QPen(QColor(30, 50, 90), 1));
  p.setBrush(glow);
  p.drawEllipse(QRectF(1, 1, 30, 30));
  p.setPen(Qt::white);
  p.setFont(boldFont(20));
  p.drawText(pix.rect(), Qt::AlignCenter, "K");
  return QIcon(pix);
}

}  // namespace kelo::art
