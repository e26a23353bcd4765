#pragma once
// A tree on a form, with helpers for boxes at fixed places and a drawing pass
// recorded by a test canvas.
#include <gtest/gtest.h>

#include "TreeRecordingCanvas.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

class ConnectionFixture : public ::testing::Test {
 protected:
  ConnectionFixture() : Tree(*new TTree(&Form)) { Tree.SetNoOwnerShapes(false); }
  // Handlers capture the test's locals; the form outlives them.
  ~ConnectionFixture() override {
    Tree.Connections().OnDeleting = {};
    Tree.OnSelectConnection = {};
    Tree.OnUnSelectConnection = {};
  }

  // A root at (X, Y) of the given size; borders hidden unless asked, so that
  // the positions are whole numbers.
  TTreeNodeShape* Box(int X, int Y, int W = 40, int H = 20, bool Border = false) {
    TTreeNodeShape* S = Tree.Add(X, Y, "", nullptr);
    S->SetWidth(W);
    S->SetHeight(H);
    S->Border().SetVisible(Border);
    S->SetImageIndex(tiNone);
    return S;
  }

  TTreeConnection* Line(TTreeNodeShape* From, TTreeNodeShape* To, TTreeConnectionStyle Style = csLine) {
    TTreeConnection* C = From->AddConnection(To);
    C->SetStyle(Style);
    return C;
  }

  static void Calculate(TTreeConnection* C) {
    for (int I = 0; I < C->Points().Count(); ++I) C->Points().CalculatePosition(I);
  }
  static TPointF At(TTreeConnection* C, int I) { return {C->Points()[I].X, C->Points()[I].Y}; }

  // One drawing pass of the whole tree into a recording canvas.
  TTreeRecordingCanvas& Paint(float Width = 400, float Height = 300) {
    auto* Canvas = new TTreeRecordingCanvas;
    Tree.SetInternalCanvas(std::unique_ptr<TCanvas3D>(Canvas));
    Tree.KivCreateBitmap(0, RectF(0, 0, Width, Height));
    return *Canvas;
  }

  TComponent Form{nullptr};
  TTree& Tree;
};

}  // namespace kiv::test
