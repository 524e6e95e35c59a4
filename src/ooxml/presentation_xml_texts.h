#pragma once

#include <string>

// Pieces of markup that the presentation skeleton and the slide frame share.
namespace PresentationXml {

// The declaration that starts every part, with its line feed.
inline constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The namespace attributes of a PresentationML root: a, r and p.
std::string rootNamespaces();

// The group properties of a shape tree whose extent and child extent are
// (cx, cy), from p:nvGrpSpPr to the closing p:grpSpPr.
std::string shapeTreeGroup(long long cx, long long cy);

} // namespace PresentationXml
