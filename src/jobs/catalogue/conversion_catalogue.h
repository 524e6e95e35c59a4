#pragma once

#include <QList>
#include <QStringList>

#include "jobs/catalogue/conversion_group.h"
#include "jobs/catalogue/conversion_kind.h"

namespace Varnethert {

// The one table of conversion kinds, in value order, and of their groups, in
// the home page's order. Adding a kind means adding its value (convert_kinds.h),
// its row here, its job (declared by the service, defined in its family's file)
// and its translations; nothing else switches on the kind.
const QList<ConversionKind>& conversionKinds();
const QList<ConversionGroup>& conversionGroups();

// The row of a kind or group value, or null for a value without one.
const ConversionKind* conversionKind(int type);
const ConversionGroup* conversionGroup(int category);

// The kinds of a group, in value order.
QList<const ConversionKind*> kindsOfGroup(int category);

// The kind's row when it belongs to the category, else null.
const ConversionKind* kindInGroup(int category, int type);

// Accepted input extensions, the dialog filter (a source text in the page's
// context, null for the generic filter) and the row detail for a page that
// shows `type` under `category`.
QStringList acceptedExtensionsFor(int category, int type);
const char* dialogFilterFor(int category, int type);
FileDetail fileDetailFor(int category, int type);

// The generic dialog filter and the text that always follows a filter.
const char* genericDialogFilter();
const char* allFilesFilter();
// The merge option's usual text.
const char* defaultMergeText();

} // namespace Varnethert
