#pragma once
// The command line of kivtree:
//   kivtree random --count N [--seed S] [--connections] (--out FILE | --tiles DIR) [whole-picture options]
//   kivtree render INPUT (--out FILE | --tiles DIR) [--size WxH] [--offset X,Y] [--zoom PERCENT]
//                  [--expand] [whole-picture options]
//   kivtree help | --help | -h
//   kivtree --version
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "KivTreePicture.h"

namespace kivtree {

// Bad arguments; the message is one line for standard error.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TCommand { Help, Version, Random, Render };

struct TArguments {
  TCommand Command = TCommand::Help;
  QString Output;
  // How a whole diagram is drawn (both commands); Picture.Zoom scales a
  // view too.
  TPictureOptions Picture;
  // random
  int Count = 0;
  std::optional<std::uint64_t> Seed;
  bool Connections = false;
  // render
  QString Input;
  std::optional<int> Width, Height;
  int OffsetX = 0, OffsetY = 0;
  bool HasOffset = false;
  // Every node expanded before drawing (a text tree loads collapsed).
  bool Expand = false;
};

// The arguments after the program name; EUsageError when they are wrong.
TArguments ParseArguments(const QStringList& Arguments);

// The text of help.
QString UsageText();

// The text of --version: the program's name and the project's version.
QString VersionText();

}  // namespace kivtree
