// A window holding a tree diagram beside its navigator map, in Qt layouts.
// Given a file name, it saves a picture of the window there and quits.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <kiv/navigator/TreeNavigator.h>
#include <kiv/tree/Tree.h>
#include <kiv/tree/node/TreeNodeShape.h>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  auto* Column = new QVBoxLayout(&Window);
  Column->addWidget(new QLabel("Modules of KivTree"));
  auto* Row = new QHBoxLayout;
  Column->addLayout(Row, 1);

  kiv::TTreeNavigator Navigator(nullptr);
  kiv::TTree Tree(nullptr);
  kiv::TTreeNodeShape* Root = Tree.AddRoot("platform");
  Root->SetColor(0xFF90CAF9);  // sky blue
  Root->AddChild("component")->AddChild("canvas")->AddChild("panel")->AddChild("tree");
  Tree.FullExpandCollapse(true);
  // The map is drawn once the tree has laid itself out; the frame follows the view.
  Tree.OnAfterDraw = [&](kiv::TCustomTree*) {
    if (Navigator.BackImage().Width() == 0) Navigator.RefreshTreeMap();
  };
  Tree.OnScroll = [&](kiv::TCustomKivPanel*) { Navigator.Reposition(); };
  Tree.OnZoom = [&](kiv::TCustomKivPanel*) { Navigator.Reposition(); };
  Navigator.SetTree(&Tree);
  Row->addWidget(Tree.Widget(), 3);
  Row->addWidget(Navigator.Widget(), 1);

  Window.resize(480, 360);
  if (argc > 1) return Window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  Window.show();
  return App.exec();
}
