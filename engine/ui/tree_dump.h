// A text picture of a scene tree, one line per node in drawing order, so a person or a
// script can see what is on screen without an image.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// Lines "DEPTH KIND z=Z tag=T x=X y=Y visible=0|1" followed by image="PATH" and
// text="TEXT" where the node shows one. X and Y are where the node's anchor point lies in
// the root's space (the screen, for a running scene), so a button's line says where to tap
// it. visible is the node's own flag; hidden subtrees are listed too, in the place they
// would be drawn. Quotes, backslashes and line breaks inside the quotes are escaped
// (\", \\, \n), so every node stays on one line.
std::vector<std::string> dumpTree(const Node& root);

// Whole numbers without a fraction, others with up to two decimals ("480", "12.5").
std::string formatDumpNumber(double value);

// The text with \\, \", \n, \r and \t escaped.
std::string escapeDumpText(const std::string& text);

}  // namespace engine
