#pragma once
// TTreeConnection: a directed link from one node shape to another, drawn as a
// polyline, right-angled legs or a Bezier curve through its points, with an
// optional arrow head at each end and optional text. The start node owns it;
// the tree lists it. Automatic connections (csAuto) have no points of their
// own: the tree's child layout manager draws them.
#include <memory>

#include "kiv/tree/connection/ConnectionArrows.h"
#include "kiv/tree/connection/ConnectionFormat.h"
#include "kiv/tree/connection/ConnectionPoints.h"
#include "kiv/tree/connection/ConnectionTypes.h"
#include "kiv/tree/element/TreeElement.h"
#include "kiv/tree/format/TreeConnectionPen.h"

namespace kiv {

class TCanvas3D;

/// A directed link from one node shape to another, with optional arrows and text.
class TTreeConnection : public TCustomTreeElement {
  KIV_PERSISTENT(TTreeConnection)

 public:
  explicit TTreeConnection(TComponent* AOwner);
  ~TTreeConnection() override;

  // ---- ends ----
  TTreeNodeShape* FromShape() const { return FFromShape; }
  // Moves the connection to the new start node's list and records that node
  // as a parent of the target.
  void SetFromShape(TTreeNodeShape* Value);
  TTreeNodeShape* ToShape() const { return FToShape; }
  // Moves the start node's parent record to the new target.
  void SetToShape(TTreeNodeShape* Value);
  // Both ends are set and visible.
  bool Visible() const;
  // Sets both ends as a new connection starts, without moving it between
  // lists: the start node lists it and records the parent link itself.
  void StoreEnds(TTreeNodeShape* From, TTreeNodeShape* To) {
    FFromShape = From;
    FToShape = To;
  }
  // Out of every list already (a removal of whole sub-trees took it out):
  // destroying it unlinks nothing.
  void MarkDetached() { IDetached = true; }

  // ---- route ----
  TTreeConnectionStyle Style() const { return FStyle; }
  // Leaving or entering csAuto clears the points; then the style's default
  // points are set up.
  void SetStyle(TTreeConnectionStyle Value);
  // Sets the style alone, keeping the points as they are: a new connection
  // takes its model's style, a frozen automatic route becomes a line.
  void StoreStyle(TTreeConnectionStyle Value) { FStyle = Value; }
  TConnectionPoints& Points() { return *FPoints; }
  const TConnectionPoints& Points() const { return *FPoints; }
  // Four points for a curve, two otherwise, each attached to its shape.
  void SetupDefaultPoints();
  // The rectangle spanned by the points as last calculated.
  const TRectF& GetBounds() const { return IBounds; }

  // ---- appearance, each created on first read (a copy of the tree's
  // template connection's) ----
  TConnectionArrowFrom& ArrowFrom();
  const TConnectionArrowFrom* ArrowFromIfAny() const { return FArrowFrom.get(); }
  void SetArrowFrom(const TConnectionArrow* Value);
  TConnectionArrowTo& ArrowTo();
  const TConnectionArrowTo* ArrowToIfAny() const { return FArrowTo.get(); }
  void SetArrowTo(const TConnectionArrow* Value);
  TTreeConnectionPen& Border();
  const TTreeConnectionPen* BorderIfAny() const { return FBorder.get(); }
  void SetBorder(const TKivPen* Value);
  // The box behind the text, hidden when created.
  TConnectionFormat& Format();
  const TConnectionFormat* FormatIfAny() const { return FFormat.get(); }
  void SetFormat(const TKivCustomShape* Value);

  // The own arrow, else the template connection's arrow, lent to this
  // connection for the call.
  TConnectionArrow& EffectiveArrowFrom();
  TConnectionArrow& EffectiveArrowTo();
  // The arrow or pen drawing would use, without lending: the own one, else
  // the template's, else none.
  const TConnectionArrow* ShownArrowFrom() const;
  const TConnectionArrow* ShownArrowTo() const;
  const TKivPen* ShownBorder() const;
  // Selects the own pen, or the template's, into the tree's canvas; no fill.
  void AssignConnectionPen();

  // ---- drawing ----
  // False only when the child layout manager refuses an automatic connection.
  bool Draw();
  // Brings the points' positions and bounds of a connection with its own
  // route up to date, as drawing does.
  void UpdateRoute();
  void DrawText(int Angle);
  void DrawHandles() override;

  // ---- hit tests, at a point in control pixels ----
  bool Clicked(int X, int Y) { return ClickedSegment(X, Y) != -1; }
  int ClickedSegment(int X, int Y);

  void SetTree(ITreeHost* Value) override;
  // Tells the tree that the start node's drawing changed, then repaints.
  void ElementChanged(TPersistent* Sender) override;
  // Arrows, pen and format box of another connection (copied or removed),
  // its style without touching the points, then the element's parts.
  void Assign(const TPersistent& Source) override;
  // Streams the point list as the extra property Points.
  void DefineProperties(TFiler& Filer) override;

 private:
  const TTreeConnection* Template() const;
  TNotifyEvent ChangedCallback();
  // Whether the stored form carries the points: not for the default route.
  bool PointsStored() const;
  void DrawConnectionLines();
  void DrawRoute(TCanvas3D& Canvas);
  // Both arrow heads; the direction of the last leg.
  int DrawArrows();
  void DrawTextBox(TCanvas3D& Canvas, const TPointF& Anchor, float HOffset, float VOffset, int Angle);
  void Unlink();

  std::unique_ptr<TConnectionArrowFrom> FArrowFrom;
  std::unique_ptr<TConnectionArrowTo> FArrowTo;
  std::unique_ptr<TTreeConnectionPen> FBorder;
  std::unique_ptr<TConnectionFormat> FFormat;
  std::unique_ptr<TConnectionPoints> FPoints;
  TTreeConnectionStyle FStyle = csAuto;
  TTreeNodeShape* FFromShape = nullptr;
  TTreeNodeShape* FToShape = nullptr;
  TRectF IBounds;
  // Already out of every list: destroying it unlinks nothing.
  bool IDetached = false;
};

}  // namespace kiv
