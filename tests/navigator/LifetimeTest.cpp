// A tree and its navigator inside the containers a program puts them in,
// destroyed in every order together with their parent widget: nothing reads
// a control that is going, a navigator whose tree went is unbound and still
// works, and no widget outlives its owner. The sanitized suite runs this too,
// where an access to a half-destroyed control is a finding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QSplitter>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {
namespace {

enum class TContainer { Splitter, Row, MainWindowCentre, Dock };
// How the navigator follows the tree: the tree's three events calling it by
// hand beside binding, binding alone with the live map on, or Bind.
enum class TBinding { ByHand, LiveMap, Bind };
enum class TPiece { Tree, Navigator, Parent };

const char* NameOf(TContainer C) {
  constexpr std::array<const char*, 4> Names{"splitter", "row layout", "main window", "dock widget"};
  return Names[static_cast<std::size_t>(C)];
}

const char* NameOf(TPiece P) {
  constexpr std::array<const char*, 3> Names{"tree", "navigator", "parent"};
  return Names[static_cast<std::size_t>(P)];
}

// The parent widget with the tree's and the navigator's widgets placed in it.
std::unique_ptr<QWidget> Contain(TContainer Container, QWidget* TreeWidget, QWidget* NavigatorWidget) {
  switch (Container) {
    case TContainer::Splitter: {
      auto Splitter = std::make_unique<QSplitter>();
      Splitter->addWidget(TreeWidget);
      Splitter->addWidget(NavigatorWidget);
      return Splitter;
    }
    case TContainer::Row: {
      auto Window = std::make_unique<QWidget>();
      auto* Row = new QHBoxLayout(Window.get());
      Row->addWidget(TreeWidget, 3);
      Row->addWidget(NavigatorWidget, 1);
      return Window;
    }
    case TContainer::MainWindowCentre: {
      auto Window = std::make_unique<QMainWindow>();
      auto* Splitter = new QSplitter;
      Splitter->addWidget(NavigatorWidget);
      Splitter->addWidget(TreeWidget);
      Window->setCentralWidget(Splitter);
      return Window;
    }
    case TContainer::Dock: {
      auto Window = std::make_unique<QMainWindow>();
      Window->setCentralWidget(TreeWidget);
      auto* Dock = new QDockWidget(QStringLiteral("Map"));
      Dock->setWidget(NavigatorWidget);
      Window->addDockWidget(Qt::RightDockWidgetArea, Dock);
      return Window;
    }
  }
  return nullptr;
}

struct TScene {
  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
  std::unique_ptr<TTreeNavigator> Navigator = std::make_unique<TTreeNavigator>(nullptr);
  std::unique_ptr<QWidget> Parent;

  TScene(TContainer Container, TBinding Binding) : ByHand(Binding == TBinding::ByHand) {
    TTreeNodeShape* Root = Tree->AddRoot("root");
    for (int I = 0; I < 30; ++I) Root->AddChild("child")->AddChild("grandchild");
    Tree->FullExpandCollapse(true);
    if (Binding == TBinding::ByHand) {
      TTreeNavigator* Map = Navigator.get();
      Tree->OnAfterDraw = [Map](TCustomTree*) {
        if (Map->BackImage().Width() == 0) Map->RefreshTreeMap();
      };
      Tree->OnScroll = [Map](TCustomKivPanel*) { Map->Reposition(); };
      Tree->OnZoom = [Map](TCustomKivPanel*) { Map->Reposition(); };
    } else if (Binding == TBinding::LiveMap) {
      Navigator->SetAutoRefresh(true);
    }
    if (Binding == TBinding::Bind)
      Navigator->Bind(Tree.get());
    else
      Navigator->SetTree(Tree.get());
    Parent = Contain(Container, Tree->Widget(), Navigator->Widget());
    Parent->resize(600, 400);
    Parent->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Parent.get()));
    // A scroll and an edit, so that the frame, the map and the live map's
    // pause all have something in hand when the pieces go.
    Tree->View3DOptions().SetVertOffset(-40);
    Root->AddChild("late");
    QApplication::processEvents();
  }

  void Destroy(TPiece Piece) {
    switch (Piece) {
      case TPiece::Tree:
        Tree.reset();
        // The map and the frame stay usable without a tree.
        EXPECT_TRUE(!Navigator || Navigator->Tree() == nullptr);
        if (Navigator) {
          Navigator->Reposition();
          Navigator->RefreshTreeMap();
        }
        break;
      case TPiece::Navigator:
        Navigator.reset();
        break;
      case TPiece::Parent:
        Parent.reset();
        break;
    }
    // Layouts react to what went, some of it in posted events. A host whose
    // tree calls its navigator by hand does not let that tree run on after
    // the navigator went (its handlers would call a navigator that is gone),
    // so there the rest goes at once, as a window's members do.
    if (!(ByHand && Tree && !Navigator)) QApplication::processEvents();
  }

  bool ByHand;
};

TEST(NavigatorLifetime, EveryOrderOfDestroyingTreeNavigatorAndParentIsClean) {
  for (TContainer Container :
       {TContainer::Splitter, TContainer::Row, TContainer::MainWindowCentre, TContainer::Dock})
    for (TBinding Binding : {TBinding::ByHand, TBinding::LiveMap, TBinding::Bind}) {
      std::array<TPiece, 3> Order{TPiece::Tree, TPiece::Navigator, TPiece::Parent};
      do {
        SCOPED_TRACE(testing::Message()
                     << NameOf(Container) << (Binding == TBinding::ByHand ? ", by hand" : ", live map")
                     << ": " << NameOf(Order[0]) << ", " << NameOf(Order[1]) << ", " << NameOf(Order[2]));
        const int WidgetsBefore = int(QApplication::allWidgets().size());
        {
          TScene Scene(Container, Binding);
          for (TPiece Piece : Order) Scene.Destroy(Piece);
        }
        EXPECT_EQ(int(QApplication::allWidgets().size()), WidgetsBefore)
            << "no widget outlives its control or parent";
      } while (std::next_permutation(Order.begin(), Order.end()));
    }
}

}  // namespace
}  // namespace kiv
