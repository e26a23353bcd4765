// A window holding a tree diagram beside its navigator map, in a splitter.
// Given a file name, it saves a picture of the window there and quits.
#include <QApplication>
#include <QLabel>
#include <QSplitter>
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
  auto* Split = new QSplitter;
  Column->addWidget(Split, 1);

  // The controls may be declared and destroyed in any order: each lets go of
  // the other before it goes.
  kiv::TTreeNavigator Navigator(nullptr);
  kiv::TTree Tree(nullptr);
  kiv::TTreeNodeShape* Root = Tree.AddRoot("platform");
  Root->SetColor(0xFF90CAF9);  // sky blue
  Root->AddChild("component")->AddChild("canvas")->AddChild("panel")->AddChild("tree");
  Tree.FullExpandCollapse(true);
  // The map keeps the diagram's proportions in a navigator of any shape.
  Navigator.SetKeepProportions(true);
  // One call: the map is drawn now (or at the tree's first paint) and the
  // frame follows the tree's scrolls, zooms and size; the tree's own events
  // stay free for the program.
  Navigator.Bind(&Tree);
  Split->addWidget(Tree.Widget());
  Split->addWidget(Navigator.Widget());
  Split->setSizes({360, 120});

  Window.resize(480, 360);
  Window.show();
  if (argc > 1) {
    QApplication::processEvents();
    return Window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  return App.exec();
}
