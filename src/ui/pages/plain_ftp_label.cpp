/*
 * Builds the label that warns of a plain-FTP session: bold, 10 pixels, dark red, word-wrapped,
 * with its text from plainFtpNotice(), and hidden at first.
 */
#include "ui/pages/plain_ftp_label.h"

#include "publish/ftp_session.h"

namespace kelo {

void makePlainFtpLabel(QLabel& label) {
  label.setObjectName("plainFtpNotice");
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
  QFont font;
  font.setPixelSize(10);
  font.setBold(true);
  label.setFont(font);
  label.setText(QString::fromStdString(plainFtpNotice()));
  QPalette warning = label.palette();
  warning.setColor(QPalette::WindowText, QColor(192, 0, 0));
  label.setPalette(warning);
  // The label starts hidden. Showing it is up to the page that owns it.
  label.setVisible(false);
}

}  // namespace kelo
