// A window holding a tree diagram beside its navigator map, in a splitter.
// Given a file name, it saves a picture of the window there and quits.
// Slots connected to the tree's signals colour and name its shapes.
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
  // Each event is a Qt signal as well, for any number of slots (typed
  // connect), after the event's On… slot: every shape added is yellow, and a
  // click on one names it below the diagram.
  QObject::connect(&Tree.Signals(), &kiv::TTreeSignals::shapeAdded,
                   [](kiv::TTreeNodeShape* Shape) { Shape->SetColor(Qt::yellow); });
  auto* Status = new QLabel("Click a shape");
  QObject::connect(
      &Tree.Signals(), &kiv::TTreeSignals::shapeClicked, Status,
      [Status](kiv::TTreeNodeShape* Shape) { Status->setText("Clicked: " + Shape->SimpleText()); });
  Column->addWidget(Status);
  kiv::TTreeNodeShape* Root = Tree.AddRoot("platform");
  Root->SetColor(QColor(0x90, 0xCA, 0xF9));  // sky blue; 0xFF90CAF9 sets the same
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
