/*
 * Answers the host's name and finds the document list through the application's own boss.
 */
#include "host/app/core/Application.h"

NxString Application::GetApplicationName() const {
  NxString name("Stand-in host");
  name.SetTranslatable(kFalse);
  return name;
}

IDocumentList* Application::QueryDocumentList() const {
  return static_cast<IDocumentList*>(fBoss->QueryInterface(kDocumentListInterfaceID));
}
