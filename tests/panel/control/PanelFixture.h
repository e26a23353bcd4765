#pragma once
// A test panel that counts its drawing passes and can run extra drawing (or
// fail) inside one, a listener that keeps what it receives, and a fixture
// holding a 200 x 100 panel.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivExceptionHandler.h"

namespace kiv::test {

class TTestPanel : public TCustomKivPanelExtended {
 public:
  explicit TTestPanel(TComponent* AOwner = nullptr) : TCustomKivPanelExtended(AOwner) {
    SetBounds(0, 0, 200, 100);
  }

  void DrawContent(const TRectF& UserRect) override {
    ++ContentDraws;
    TCustomKivPanelExtended::DrawContent(UserRect);
    if (OnContent) OnContent();
  }

  int ContentDraws = 0;
  // Runs at the end of every drawing body.
  std::function<void()> OnContent;
  // Rectangles the zoom drags applied.
  std::vector<TRectF> Zooms;

 protected:
  void ZoomToRectangle(const TRectF& R) override { Zooms.push_back(R); }
};

struct TReceived {
  std::string Kind;  // "meDown", "meUp", "meMove", "View3D", "Leave"
  float X = 0;
  float Y = 0;
  TCustomKivPanel* Sender = nullptr;
};

class TRecordingListener : public IKivEventListener {
 public:
  void ReceiveEvent(TKivEvent& Event) override {
    TReceived R;
    R.Sender = Event.Sender;
    if (auto* Mouse = dynamic_cast<TKivMouseEvent*>(&Event)) {
      static const char* const Kinds[] = {"meDown", "meUp", "meMove"};
      R.Kind = Kinds[Mouse->Event];
      R.X = Mouse->X;
      R.Y = Mouse->Y;
    } else if (dynamic_cast<TKivView3DEvent*>(&Event)) {
      R.Kind = "View3D";
    } else if (dynamic_cast<TMouseLeaveEvent*>(&Event)) {
      R.Kind = "Leave";
    } else if (dynamic_cast<TKivScrollEvent*>(&Event)) {
      R.Kind = "Scroll";
    } else if (dynamic_cast<TKivZoomEvent*>(&Event)) {
      R.Kind = "Zoom";
    }
    Received.push_back(R);
    if (Cancel && Cancel(R)) Event.Sender->SetCancelMouse(true);
  }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> Result;
    for (const TReceived& R : Received) Result.push_back(R.Kind);
    return Result;
  }

  std::vector<TReceived> Received;
  // Consumes the mouse event when it returns true.
  std::function<bool(const TReceived&)> Cancel;
};

// Colour of a pixel as TAlphaColor.
inline TAlphaColor Pixel(const QImage& Image, int X, int Y) { return Image.pixelColor(X, Y).rgba(); }

class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override { Panel = std::make_unique<TTestPanel>(); }

  // Shows the panel's widget on the offscreen platform, exposed.
  QWidget* Show() {
    QWidget* W = Panel->Widget();
    W->resize(200, 100);
    W->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(W));
    return W;
  }

  std::unique_ptr<TTestPanel> Panel;
};

}  // namespace kiv::test
