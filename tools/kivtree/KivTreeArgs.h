#pragma once
// The command line of kivtree:
//   kivtree random --count N [--seed S] [--connections] --out FILE
//   kivtree render INPUT --out IMAGE [--size WxH] [--offset X,Y] [--zoom PERCENT] [--expand]
//   kivtree --help
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace kivtree {

// Bad arguments; the message is one line for standard error.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TCommand { Help, Random, Render };

struct TArguments {
  TCommand Command = TCommand::Help;
  QString Output;
  // random
  int Count = 0;
  std::optional<std::uint64_t> Seed;
  bool Connections = false;
  // render
  QString Input;
  std::optional<int> Width, Height;
  int OffsetX = 0, OffsetY = 0;
  bool HasOffset = false;
  std::optional<double> Zoom;
  // Every node expanded before drawing (a text tree loads collapsed).
  bool Expand = false;
};

// The arguments after the program name; EUsageError when they are wrong.
TArguments ParseArguments(const QStringList& Arguments);

// The text of --help.
QString UsageText();

}  // namespace kivtree
