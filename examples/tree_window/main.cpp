// A window holding a tree diagram in a Qt layout, under a title.
// Given a file name, it saves a picture of the window there and quits.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <kiv/tree/Tree.h>
#include <kiv/tree/node/TreeNodeShape.h>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  auto* Layout = new QVBoxLayout(&Window);
  Layout->addWidget(new QLabel("Modules of KivTree"));

  kiv::TTree Tree(nullptr);
  kiv::TTreeNodeShape* Root = Tree.AddRoot("platform");
  Root->SetColor(0xFF90CAF9);  // sky blue
  Root->AddChild("component")->AddChild("canvas")->AddChild("panel")->AddChild("tree");
  Tree.FullExpandCollapse(true);
  Layout->addWidget(Tree.Widget(), 1);

  Window.resize(480, 360);
  if (argc > 1) return Window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  Window.show();
  return App.exec();
}
