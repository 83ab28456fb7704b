/*
 * Holds the one table that says which attribute classes exist and what kind of value each carries,
 * with two lookups over it. The kind found here sets how an attribute object is built and whether
 * it has a UID interface. Whether a class formats paragraphs is kept apart, in a short list of its
 * own.
 */
#include "host/app/attributes/AttributeClassTable.h"

using K = IAttributeValue::Kind;

// One row for each class, since a search stops at the first match and a second row for the same
// number would never be reached. A kUID row marks a value that refers to another object.
const AttributeClassRow kAttributeClassRows[] = {
    // Stroke.
    {28260, K::kUID, "stroke colour"},
    {28261, K::kReal, "stroke weight"},
    {28262, K::kReal, "stroke tint"},
    {28263, K::kInt, "stroke overprint"},
    {28267, K::kInt, "stroke cap"},
    {28268, K::kInt, "stroke join"},
    {28269, K::kReal, "miter limit"},
    {28270, K::kUID, "stroke type"},
    {28271, K::kClass, "corner effect"},
    {28272, K::kReal, "corner size"},
    {28273, K::kClass, "line start"},
    {28274, K::kClass, "line end"},
    {28297, K::kInt, "stroke filter"},
    {28298, K::kReal, "gap tint"},
    {28299, K::kInt, "gap overprint"},
    {28303, K::kClass, "corner effect, second corner"},
    {28304, K::kClass, "corner effect, third corner"},
    {28305, K::kClass, "corner effect, fourth corner"},
    {28306, K::kReal, "corner size, second corner"},
    {28307, K::kReal, "corner size, third corner"},
    {28308, K::kReal, "corner size, fourth corner"},
    // Fill.
    {28264, K::kUID, "fill colour"},
    {28265, K::kReal, "fill tint"},
    {28266, K::kInt, "fill overprint"},
    // Transparency of an object, the 19 values in the order they are given.
    {67606, K::kInt, "blend mode"},
    {67607, K::kReal, "opacity"},
    {67608, K::kInt, "knockout group"},
    {67609, K::kInt, "isolate blending"},
    {67610, K::kInt, "shadow mode"},
    {67611, K::kInt, "shadow blend mode"},
    {67612, K::kReal, "shadow opacity"},
    {67614, K::kReal, "shadow x offset"},
    {67615, K::kReal, "shadow y offset"},
    {67616, K::kReal, "shadow radius"},
    {67617, K::kUID, "shadow colour"},
    {67618, K::kReal, "shadow spread"},
    {67619, K::kReal, "shadow noise"},
    {67620, K::kInt, "feather mode"},
    {67621, K::kReal, "feather width"},
    {67658, K::kReal, "feather choke"},
    {67659, K::kReal, "feather noise"},
    {67639, K::kInt, "feather corners"},
    {67728, K::kReal, "feather angle"},
    // Character.
    {6913, K::kUID, "text colour"},
    {6930, K::kUID, "text stroke colour"},
    {6955, K::kInt, "font"},
    {6915, K::kReal, "point size"},
    // Paragraph.
    {7038, K::kInt, "paragraph alignment"},
    {6934, K::kReal, "left indent"},
    {6951, K::kReal, "space before"},
    // Colour attributes of paragraph rules and underlines.
    {6995, K::kUID, "rule above colour"},
    {6988, K::kUID, "rule below colour"},
    {7053, K::kUID, "underline colour"},
    {7062, K::kUID, "strikethrough colour"},
};

// Other files see the array declared without a bound and can't take its size, so they loop up to
// this count.
const std::size_t kAttributeClassRowCount = sizeof(kAttributeClassRows) / sizeof(kAttributeClassRows[0]);

// Searches from the top: 28264 is met after the 21 stroke rows. The result points into the
// constant table, so it stays valid and must not be released.
const AttributeClassRow* FindAttributeClass(const ClassID& cls) {
  for (const AttributeClassRow& row : kAttributeClassRows)
    if (row.cls == cls.Get()) return &row;
  return nullptr;
}

bool IsParagraphAttributeClass(const ClassID& cls) {
  // A new paragraph class needs an entry here as well as its row, or it is treated as a character
  // class. Underline (7053) and strikethrough (7062) aren't listed and so count as character
  // attributes, though they share a table section with the paragraph rules.
  static const uint32 kParagraphClasses[] = {7038, 6934, 6951, 6995, 6988};
  for (uint32 c : kParagraphClasses)
    if (c == cls.Get()) return true;
  return false;
}
