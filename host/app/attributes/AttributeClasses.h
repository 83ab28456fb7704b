// Defines the attribute area's classes (attributes, data holders, styles,
// the replacements of notices, its commands) and registers its
// implementations; adds its utilities to the utilities boss and the copier
// to the session.
#pragma once

void DefineAttributeClasses();
