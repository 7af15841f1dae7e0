// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// huepick_e2e_drag_source X Y colour|text VALUE: a window with its frame's
// corner at (X, Y) that, dragged from with the left button, drags VALUE as
// a colour (application/x-color) or as text, and prints how the drag ended.

#include <iostream>
#include <optional>

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace {

class DragSource final : public QWidget {
 public:
  DragSource(bool asColour, QString value) : m_asColour(asColour), m_value(std::move(value)) {
    setWindowTitle(QStringLiteral("huepick drag source"));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      m_start = event->position().toPoint();
    }
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_start || (event->position().toPoint() - *m_start).manhattanLength() <
                        QApplication::startDragDistance()) {
      return;
    }
    m_start.reset();
    auto* data = new QMimeData;
    if (m_asColour) {
      data->setColorData(QColor(m_value));
    } else {
      data->setText(m_value);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    std::cout << "started" << std::endl;
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::cout << (action == Qt::CopyAction ? "copied" : "ignored") << std::endl;
  }

 private:
  bool m_asColour;
  QString m_value;
  std::optional<QPoint> m_start;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 5) {
    return 2;
  }
  DragSource source(QString::fromLocal8Bit(argv[3]) == u"colour", QString::fromUtf8(argv[4]));
  source.move(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
  source.resize(160, 120);
  source.show();
  return QApplication::exec();
}
