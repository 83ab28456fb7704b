/*
 * Brings a swatch or a style from one document database into another and returns its UID there,
 * reusing a match that the target already has. The class of the object decides the path, and a
 * style brings its chain of parents along by calling CopyObject again. Objects of other classes
 * give kInvalidUID.
 */
#include "host/app/attributes/ObjectCopier.h"

#include "host/app/attributes/StyleObjects.h"
#include "host/app/swatch/SwatchHostIDs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/StreamUtil.h"

namespace {

UID CopySwatch(IDataBase* source, UID uid, IDataBase* target) {
  InterfacePtr<ISwatchColor> color(static_cast<ISwatchColor*>(source->Instantiate(uid, kSwatchColorInterfaceID)));
  InterfacePtr<ISwatchList> listHolder(
      static_cast<ISwatchList*>(swatch::QueryDocWorkspace(target, kSwatchListInterfaceID)));
  auto* list = static_cast<SwatchList*>(listHolder.get());
  if (!color || !list) return kInvalidUID;
  for (int32 i = 0; i < list->GetSwatchCount(); ++i) {
    const UID candidate = list->GetNthSwatch(i).GetUID();
    InterfacePtr<ISwatchColor> other(static_cast<ISwatchColor*>(target->Instantiate(candidate, kSwatchColorInterfaceID)));
    // Name, colour space and components must all match. A target "Red" with other components is
    // not reused, and a second "Red" is added.
    if (other && other->GetName() == color->GetName() && other->GetColorSpace() == color->GetColorSpace() &&
        other->GetComponents() == color->GetComponents())
      return candidate;
  }
  const UID copy = swatch::NewSwatch(target, color->GetColorSpace(), color->GetComponents(), color->GetName());
  // Without this the search above would not find the copy next time and would make another.
  if (copy != kInvalidUID) list->Append(copy);
  return copy;
}

UID CopyStyle(IObjectCopier* copier, IDataBase* source, UID uid, IDataBase* target) {
  InterfacePtr<IStyleInfo> style(static_cast<IStyleInfo*>(source->Instantiate(uid, kStyleInfoInterfaceID)));
  InterfacePtr<IStyleList> targetStyles;
  StyleList* list = styles::ListOf(target, targetStyles);
  if (!style || !list) return kInvalidUID;
  // Kind and name are enough here: the target's style is used with its own attributes, and the
  // parent is not looked at.
  if (UID same = list->FindStyle(style->GetStyleKind(), style->GetName()); same != kInvalidUID) return same;
  const UID parent = style->GetParent() != kInvalidUID
                         ? copier->CopyObject(source, style->GetParent(), target, kFalse)
                         : kInvalidUID;
  InterfacePtr<ICopyStream> stream(StreamUtil::CreateCopyStream(source, target, nullptr));
  AttributeBossList attributes;
  // ReadWrite serves both directions and is not const, hence the cast. The first pass writes the
  // source attributes to the stream; after the rewind and SetReading, the second reads them into
  // the new list.
  const_cast<AttributeBossList*>(style->GetAttributes())->ReadWrite(stream.get());
  stream->Seek(0, ICopyStream::kSeekFromStart);
  InterfacePtr<IStreamDirection> direction(stream.get(), kStreamDirectionInterfaceID);
  direction->SetReading();
  attributes.ReadWrite(stream.get());
  if (!stream->IsGood()) return kInvalidUID;
  return styles::NewStyle(target, style->GetStyleKind(), style->GetName(), parent, attributes);
}

}  // namespace

UID ObjectCopier::CopyObject(IDataBase* source, UID uid, IDataBase* target, bool16) {
  if (!source || !target || uid == kInvalidUID) return kInvalidUID;
  // Within one database nothing is copied: the UID itself is returned if it exists there.
  if (source == target) return source->GetClass(uid) != kInvalidClass ? uid : kInvalidUID;
  const ClassID cls = source->GetClass(uid);
  if (cls == kSwatchClass) return CopySwatch(source, uid, target);
  if (cls == kStyleClass) return CopyStyle(this, source, uid, target);
  return kInvalidUID;
}
