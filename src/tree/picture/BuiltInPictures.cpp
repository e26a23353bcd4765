/*
 * Draws the built-in node pictures into transparent images with QPainter, using whole-pixel
 * integer coordinates so each picture lands on exact pixels. BuiltInPicture asks
 * BuiltInPictureSize for the canvas first, so an index without a size gives a null image and is
 * never painted; otherwise Paint hands the painter to one drawing routine built from the shared
 * Box, Line and Polygon helpers and the palette. Each size has to match the extent its routine
 * draws, since anything past it is clipped. Routines that turn antialiasing on turn it off again
 * before returning, because the helpers rely on hard one-pixel edges.
 */
#include "tree/picture/BuiltInPictures.h"

#include <QPainter>
#include <QPolygon>
#include <initializer_list>

namespace kiv {
namespace {

// A small palette shared by the pictures.
const QColor Outline(64, 64, 64);
const QColor FolderFill(240, 200, 80);
const QColor FolderLight(252, 228, 140);
const QColor FolderEdge(150, 110, 20);
const QColor Metal(200, 200, 200);
const QColor MetalDark(128, 128, 128);
const QColor Screen(0, 96, 176);
const QColor Desktop(0, 128, 128);
const QColor Led(0, 200, 0);
const QColor Sea(40, 110, 220);
const QColor Land(40, 160, 60);
const QColor BinFill(170, 190, 170);

// Fills R (whole pixels, both edges inside) with Fill and frames it with Edge.
void Box(QPainter& P, int Left, int Top, int Right, int Bottom, const QColor& Fill, const QColor& Edge) {
  P.setPen(Edge);
  P.setBrush(Fill);
  // With the one-pixel pen, a width of Right - Left outlines Left through Right inclusive, so
  // Box(P, 0, 3, 14, 12, ...) covers 15 columns and 10 rows.
  P.drawRect(Left, Top, Right - Left, Bottom - Top);
}

void Line(QPainter& P, int X0, int Y0, int X1, int Y1, const QColor& Color) {
  P.setPen(Color);
  P.drawLine(X0, Y0, X1, Y1);
}

// A polygon from a flat list of x, y pairs.
QPolygon Points(std::initializer_list<int> XY) {
  QPolygon Result;
  // Steps two values at a time, so XY must hold an even count; {1, 3, 2, 1} gives the points (1,
  // 3) and (2, 1).
  for (auto It = XY.begin(); It != XY.end(); It += 2) Result << QPoint(It[0], It[1]);
  return Result;
}

void Polygon(QPainter& P, const QPolygon& Points, const QColor& Fill, const QColor& Edge) {
  P.setPen(Edge);
  P.setBrush(Fill);
  P.drawPolygon(Points);
}

// 15 x 13 from (X, Y): a tab over the body.
void FolderClosed(QPainter& P, int X, int Y) {
  // The tab spans rows 1 to 3 and the body rows 3 to 12, so they share row 3; the light line on
  // row 4 is the body's inner top edge.
  Polygon(P, Points({X + 1, Y + 3, X + 2, Y + 1, X + 6, Y + 1, X + 7, Y + 3}), FolderFill, FolderEdge);
  Box(P, X, Y + 3, X + 14, Y + 12, FolderFill, FolderEdge);
  Line(P, X + 1, Y + 4, X + 13, Y + 4, FolderLight);
}

// 15 x 13: the back of the folder with its front flap tilted open.
void FolderOpen(QPainter& P) {
  Polygon(P, Points({1, 3, 2, 1, 6, 1, 7, 3}), FolderFill, FolderEdge);
  Box(P, 0, 3, 12, 12, FolderFill, FolderEdge);
  // The flap is drawn last so it covers the lower part of the back; its top runs from x 3 to 14 on
  // row 6 and its bottom from 11 back to 0 on row 12.
  Polygon(P, Points({3, 6, 14, 6, 11, 12, 0, 12}), FolderLight, FolderEdge);
}

// Monitor with its screen from (Left, Top) to (Right, Bottom) and a foot below.
void Monitor(QPainter& P, int Left, int Top, int Right, int Bottom, const QColor& Glass) {
  Box(P, Left, Top, Right, Bottom, Glass, Outline);
  // The stand is one pixel under the screen's middle and a five-pixel base below it: for Left 0
  // and Right 15, Middle is 7 and the base runs from column 5 to 9 on row Bottom + 2.
  const int Middle = (Left + Right) / 2;
  Line(P, Middle, Bottom + 1, Middle, Bottom + 1, Outline);
  Line(P, Middle - 2, Bottom + 2, Middle + 2, Bottom + 2, Outline);
}

void DesktopPicture(QPainter& P) {
  Monitor(P, 0, 0, 15, 12, Desktop);
  Box(P, 2, 2, 3, 3, Qt::white, Qt::white);
  Box(P, 2, 6, 3, 7, Qt::yellow, Qt::yellow);
  Line(P, 1, 11, 14, 11, Metal);
  // Drawn after the metal strip, so the green light replaces its first three pixels.
  Line(P, 1, 11, 3, 11, Led);
}

void MyPCPicture(QPainter& P) {
  Monitor(P, 2, 0, 12, 8, Screen);
  Box(P, 0, 11, 14, 13, Metal, Outline);
  Line(P, 11, 12, 12, 12, Led);
}

void NetworkPicture(QPainter& P) {
  Monitor(P, 0, 0, 7, 5, Screen);
  Monitor(P, 8, 8, 15, 13, Screen);
  Line(P, 3, 8, 3, 10, Outline);
  Line(P, 3, 10, 7, 10, Outline);
}

// A drive face 16 pixels wide and Height high from Top.
void Drive(QPainter& P, int Top, int Height) {
  // Height counts rows, so the face ends on row Top + Height - 1 and the dark line lies one row
  // above that edge.
  Box(P, 0, Top, 15, Top + Height - 1, Metal, Outline);
  Line(P, 1, Top + Height - 2, 14, Top + Height - 2, MetalDark);
}

void FloppyPicture(QPainter& P) {
  Drive(P, 0, 9);
  Box(P, 3, 3, 11, 4, Outline, Outline);
  Box(P, 12, 5, 13, 6, MetalDark, Outline);
}

void HardDiskPicture(QPainter& P) {
  Drive(P, 0, 9);
  Line(P, 2, 3, 9, 3, MetalDark);
  Box(P, 12, 5, 13, 6, Led, Led);
}

void NetSharePicture(QPainter& P) {
  Drive(P, 0, 7);
  Box(P, 12, 3, 13, 4, Led, Led);
  Line(P, 7, 7, 7, 9, Outline);
  Line(P, 2, 10, 13, 10, Outline);
}

void RecycleBinPicture(QPainter& P) {
  Box(P, 2, 1, 13, 3, Metal, Outline);
  Line(P, 6, 0, 9, 0, Outline);
  Polygon(P, Points({3, 4, 12, 4, 11, 15, 4, 15}), BinFill, Outline);
  for (int X : {6, 9}) Line(P, X, 6, X, 13, MetalDark);
}

void ComputerPicture(QPainter& P) {
  Box(P, 0, 2, 5, 15, Metal, Outline);
  Line(P, 1, 4, 4, 4, MetalDark);
  Line(P, 2, 12, 3, 12, Led);
  Monitor(P, 6, 3, 15, 11, Screen);
}

void WorldPicture(QPainter& P) {
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setPen(QPen(Outline, 1));
  P.setBrush(Sea);
  // The rectangle starts half a pixel in so the one-pixel pen falls on pixel centres; it spans 0.5
  // to 10.5, and with the pen it fills the 11 columns the size gives.
  P.drawEllipse(QRectF(0.5, 0.5, 10, 10));
  P.setPen(Qt::NoPen);
  P.setBrush(Land);
  P.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(5, 2), QPointF(6, 5), QPointF(3, 7)}));
  P.drawPolygon(QPolygonF({QPointF(7, 6), QPointF(9, 6), QPointF(8, 9)}));
  // Antialiasing goes off before the stand so the Box and Line helpers draw hard edges again.
  P.setRenderHint(QPainter::Antialiasing, false);
  Line(P, 5, 11, 5, 13, Outline);
  Box(P, 2, 14, 8, 15, MetalDark, Outline);
}

// 12 x 12 from (X, Y).
void CheckBox(QPainter& P, int X, int Y, bool Checked) {
  Box(P, X, Y, X + 11, Y + 11, Qt::white, MetalDark);
  if (!Checked) return;
  // A two-pixel pen with square caps and mitred joins keeps the tick's ends and corner sharp while
  // antialiasing is off.
  P.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  P.drawPolyline(Points({X + 3, Y + 6, X + 5, Y + 8, X + 8, Y + 3}));
}

// 12 x 12 from (X, Y).
void RadioButton(QPainter& P, int X, int Y, bool Checked) {
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setPen(QPen(MetalDark, 1));
  P.setBrush(Qt::white);
  P.drawEllipse(QRectF(X + 0.5, Y + 0.5, 11, 11));
  if (Checked) {
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawEllipse(QRectF(X + 3.5, Y + 3.5, 5, 5));
  }
  // Restored so a closed folder drawn next to the button, and any later drawing, stays unsmoothed.
  P.setRenderHint(QPainter::Antialiasing, false);
}

enum TControlKind { ckCheckBox, ckRadio };

// 30 x 13: a check box or radio button beside a closed folder.
void ControlWithFolder(QPainter& P, TControlKind Kind, bool Checked) {
  // The control takes columns 1 to 12 and the folder columns 15 to 29; with the folder's 13 rows
  // this fills the 30 x 13 size.
  if (Kind == ckCheckBox)
    CheckBox(P, 1, 0, Checked);
  else
    RadioButton(P, 1, 0, Checked);
  FolderClosed(P, 15, 0);
}

void Paint(QPainter& P, TTreeNodeImageIndex Index) {
  switch (Index) {
    case tiFolderClose:
      FolderClosed(P, 0, 0);
      break;
    case tiFolderOpen:
      FolderOpen(P);
      break;
    case tiDesktop:
      DesktopPicture(P);
      break;
    case tiMyPC:
      MyPCPicture(P);
      break;
    case tiNetworkNei:
      NetworkPicture(P);
      break;
    case tiFloppy3:
      FloppyPicture(P);
      break;
    case tiRecycleBin:
      RecycleBinPicture(P);
      break;
    case tiHardDisk:
      HardDiskPicture(P);
      break;
    case tiNetShare:
      NetSharePicture(P);
      break;
    case tiComputer:
      ComputerPicture(P);
      break;
    case tiWorld:
      WorldPicture(P);
      break;
    case tiFolderCloseChecked:
      ControlWithFolder(P, ckCheckBox, true);
      break;
    case tiFolderCloseUnChecked:
      ControlWithFolder(P, ckCheckBox, false);
      break;
    case tiChecked:
      CheckBox(P, 0, 0, true);
      break;
    case tiUnChecked:
      CheckBox(P, 0, 0, false);
      break;
    case tiRadioChecked:
      RadioButton(P, 0, 0, true);
      break;
    case tiRadioUnChecked:
      RadioButton(P, 0, 0, false);
      break;
    case tiFolderRadioChecked:
      ControlWithFolder(P, ckRadio, true);
      break;
    case tiFolderRadioUnChecked:
      ControlWithFolder(P, ckRadio, false);
      break;
    // Indexes without a picture draw nothing; BuiltInPicture never gets here for them, because
    // their size is empty.
    default:
      break;
  }
}

}  // namespace

QSize BuiltInPictureSize(TTreeNodeImageIndex Index) {
  switch (Index) {
    case tiFolderClose:
    case tiFolderOpen:
      return {15, 13};
    case tiDesktop:
    case tiNetworkNei:
    case tiRecycleBin:
    case tiComputer:
      return {16, 16};
    case tiMyPC:
      return {15, 14};
    case tiFloppy3:
    case tiHardDisk:
      return {16, 9};
    case tiNetShare:
      return {16, 11};
    case tiWorld:
      return {11, 16};
    case tiFolderCloseChecked:
    case tiFolderCloseUnChecked:
    case tiFolderRadioChecked:
    case tiFolderRadioUnChecked:
      return {30, 13};
    case tiChecked:
    case tiUnChecked:
    case tiRadioChecked:
    case tiRadioUnChecked:
      return {12, 12};
    default:
      // A default QSize is invalid and therefore empty, which makes BuiltInPicture return a null
      // image.
      return {};
  }
}

QImage BuiltInPicture(TTreeNodeImageIndex Index) {
  const QSize Size = BuiltInPictureSize(Index);
  if (Size.isEmpty()) return {};
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  // Pixels the picture leaves untouched stay transparent, so the node's background shows through
  // around the shapes.
  Image.fill(Qt::transparent);
  QPainter P(&Image);
  Paint(P, Index);
  return Image;
}

}  // namespace kiv
