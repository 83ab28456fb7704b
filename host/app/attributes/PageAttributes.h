// Attributes on the page model: the graphic attributes of page items and
// the character and paragraph runs of text models, kept as the host's
// attribute objects in the items' PageObject. Applying changes the model's
// own values that the renderer and the hit test read: a fill or stroke
// colour attribute (a swatch; "None" switches it off) sets the item's fill
// or stroke colour, a stroke weight its weight, a text colour the colour of
// its characters (with the run's style's colour where the run has none).
// Each change is announced with PreDirty. Main thread only.
#pragma once

#include <vector>

#include "host/app/page/PageObject.h"

class IDataBase;

namespace pageattr {

// Whether the object takes graphic attributes (frames, text frames, inline graphics, tables).
bool TakesGraphicAttributes(IDataBase* db, UID item);
// The attributes applied to the item; nil for an object that takes none.
const AttributeBossList* GraphicAttributesOf(IDataBase* db, UID item);
// Copies of the attributes of list replace the item's of the same classes.
bool ApplyGraphicAttributes(IDataBase* db, UID item, const AttributeBossList& list);

// The run at index of a text model (character or paragraph runs); a run
// covering the story with its kind's root style when none was applied.
// False outside the story.
bool RunAt(IDataBase* db, UID textModel, int32 index, bool paragraph, AttributeRun& run);
// The runs of [start, end) in order (as RunAt).
std::vector<AttributeRun> RunsOf(IDataBase* db, UID textModel, bool paragraph);
// Copies of the attributes of list override those of [start, end); style,
// unless kInvalidUID, becomes the range's style (then list is all that
// overrides it). False for a range outside the story or an empty one.
bool ApplyTextAttributes(IDataBase* db, UID textModel, int32 start, int32 end, bool paragraph,
                         const AttributeBossList& list, UID style);

// Every page object's attributes and runs that refer to from refer to to.
void ReplaceReferences(IDataBase* db, UID from, UID to);

// Gives the colours a page model was built with (a document description's
// fills, strokes and text colours) as attributes: each colour becomes the
// document's listed RGB swatch of that colour (made, named by its
// components, when there is none), the fill, stroke and stroke weight of
// items without applied attributes, and text colour runs of stories without
// runs. Opaque colours only; the others stay as they are.
void AdoptModelColors(IDataBase* db);

}  // namespace pageattr
