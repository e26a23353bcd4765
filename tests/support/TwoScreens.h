#pragma once
// For tests run by the two-screen entry (ScreensTestMain.cpp): moving a
// widget's window to screen "one" (device pixel ratio 1) or "two" (ratio 2),
// and what the widget shows there, in device pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kiv::test {

// Shows Widget's window on the named screen, at the same logical size, and
// lets the screen change reach every widget in it.
inline void MoveToScreen(QWidget& Widget, const QString& Name) {
  QScreen* Target = nullptr;
  for (QScreen* Screen : QGuiApplication::screens())
    if (Screen->name() == Name) Target = Screen;
  ASSERT_NE(Target, nullptr) << "no screen " << Name.toStdString() << ": run by the two-screen entry";
  QWidget* Window = Widget.window();
  const QSize Size = Window->size();
  Window->show();
  Window->windowHandle()->setScreen(Target);
  Window->move(Target->geometry().topLeft() + QPoint(10, 10));
  QApplication::processEvents();
  // The offscreen platform keeps a moved window's device pixels, where a
  // desktop keeps its logical size.
  Window->resize(Size);
  QApplication::processEvents();
  ASSERT_EQ(Widget.devicePixelRatio(), Target->devicePixelRatio());
}

// The widget as painted now, one pixel per device pixel.
inline QImage Shown(QWidget& Widget) {
  return Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace kiv::test
