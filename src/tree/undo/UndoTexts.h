#pragma once
// The names of the tree's undo commands, as an undo menu shows them
// ("Undo Move").
namespace kiv::UndoText {

inline constexpr char Move[] = "Move";
inline constexpr char Resize[] = "Resize";
inline constexpr char Delete[] = "Delete";
inline constexpr char Check[] = "Check";
inline constexpr char Expand[] = "Expand or collapse";
inline constexpr char EditText[] = "Edit text";
inline constexpr char Polygon[] = "Draw polygon";
inline constexpr char Connect[] = "Connect";
inline constexpr char ConnectionPoint[] = "Move connection point";
inline constexpr char Drop[] = "Drop";
inline constexpr char Paste[] = "Paste";
inline constexpr char Cut[] = "Cut";

}  // namespace kiv::UndoText
